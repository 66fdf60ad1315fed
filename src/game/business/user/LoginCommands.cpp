/*
 * Opens the session and then builds the active player. The login reply sets the clock and the
 * session's ids, and unless the server refuses entry, the completion runs. The game load replaces
 * the active player, asks for the battle logs in a second command and passes the new player on.
 * Both log records and later commands read the shared session and active player, so those are
 * filled in before anything that uses them.
 */
#include "game/business/user/LoginCommands.h"

#include "game/business/CommandLinks.h"
#include "game/business/user/LogCommands.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerContainerEntity.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/NorvTackerManager.h"
#include "services/extensions/Platform.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/WobProxyManager.h"
#include "services/utils/DateUtil.h"
#include "services/utils/GameLog.h"

namespace tavrenn {
namespace {

// Turns the server's seconds into milliseconds: 1700 becomes 1700000. A new server time must be
// set before this is called, or the offset is measured from the old one.
void measureServerClock() {
    DateUtil::setLocalTimeOffsetFromDatabase(DateUtil::serverTime() * 1000);
}

// Runs as a callback of `isVip`, so the session's VIP data may still be unset when the login's
// completion runs.
void storeVip(const Value& vip) {
    GameSession::activeSession().vip_obj = {vip["is_valid"].toInt(), vip["is_annual"].toInt(),
                                            vip["level"].toInt()};
}

} // namespace

UserLoginCommand::UserLoginCommand(Callback completion)
    : AbstractSynchronousAmfCommand("Login"), _completion(std::move(completion)) {}

void UserLoginCommand::init() {
    const std::optional<SnsUser>& user = WobProxyManager::instance().snsUser();
    setParam("snsname", user ? user->name : "debugUserName");
    setParam("snsuerphoto", "");
    setParam("language", GameSession::activeSession().language);
    // Taken here and not in the constructor, so the time reported for the login leaves out any
    // wait between making the command and `init`.
    _loginStart = deviceTime();
    GameLog::print(NorvTackerManager::STARTUP_LOGIN_STARTED);
}

void UserLoginCommand::onSuccess(const Value& data) {
    if (!requireRecord(data)) {
        return;
    }
    // The clock comes first, because the log records sent from `accept` are stamped with the
    // server's time.
    measureServerClock();
    GameSession::activeSession().authcode = data["authcode"].toInt();
    // A value of 1 means that entry is refused. The auth code is already stored by then, but the
    // game user id, the log records and the completion are skipped.
    if (data["is_access"].toNumber() == 1) {
        linked<ICommandNotices>().showLoginRefused();
        return;
    }
    accept(data);
    complete(_completion);
}

void UserLoginCommand::accept(const Value& data) {
    GameSession& session = GameSession::activeSession();
    // Set before the records below, which read the id from the session.
    session.gameuid = data["gameuid"].textOr();
    session.isNewUser = data["isnew"].toInt();
    sendStartGameLog("UserInit", deviceTime() - _loginStart);
    sendUserLog("Login");
    // A new user sends two "User" records, "Login" and then "Reg".
    if (session.isNewUser == 1) {
        Platform::creatShotIcon();
        sendUserLog("Reg");
    }
    // A reply without a version leaves the stored one as it is.
    if (data["version"].toBool()) {
        GameObjectManager::getInstance().gameVersion = data["version"];
    }
    guarded([] { WobProxyManager::instance().isVip(storeVip); });
}

LoadGameCommand::LoadGameCommand(PlayerCallback completion)
    : AbstractSynchronousAmfCommand("LoadGame", Value::object({{"name", "你好"}})),
      _completion(std::move(completion)) {}

void LoadGameCommand::init() {
    GameLog::print(NorvTackerManager::STARTUP_LOGIN_STARTED);
}

void LoadGameCommand::onSuccess(const Value& data) {
    if (!requireRecord(data)) {
        return;
    }
    DateUtil::setServerTime(data["updatetime"].toNumber());
    measureServerClock();
    // An active player at this point means that the game is being loaded again, and the camp list
    // still belongs to the old player.
    if (activePlayer()) {
        PlayerContainerEntity::clearCampArr();
    }

    // The setters consult the active player, so it is that before it gets its values.
    GameObjectManager& objects = GameObjectManager::getInstance();
    const auto player = make<Player>();
    objects.setActivePlayer(player);
    player->applyRecord(data);
    objects.addPlayer(player);
    // Follows `applyRecord`, since it works from the experience that the record has just supplied.
    player->setUserLevelAndMaxEnergy(player->exp());
    player->setAchievementArr(data["achievement"]);
    _isLoaded = true;

    // Sent once the new player is active, because its reply is written to whoever is active when
    // it arrives.
    make<LoadNecessaryCommand>()->execute();
    Player::updateMaxCoin();
    AnalyticsManager::instance().reportEvent(EventActionDef::GAME_ACTION,
                                             EventActionDef::LOGIN_SUCCESS);
    guarded([&] { complete(_completion, player); });
}

// Relies on running after `onSuccess`. If the record was rejected, the flag is still false and the
// account data is not applied to a player it does not belong to.
void LoadGameCommand::afterResult(const Value& metadata) {
    if (_isLoaded) {
        GameObjectManager::getInstance().refreshActivePlayer(metadata["Account"]);
    }
}

// The player is looked up when the reply comes and may be absent. A log missing from the reply
// leaves the player's present one in place.
void LoadNecessaryCommand::onSuccess(const Value& data) {
    const Ref<Player> player = activePlayer();
    if (player && data["battlelog"].toBool()) {
        player->setBeAttackedLogs(data["battlelog"]);
    }
    if (player && data["PlayerPveLog"].toBool()) {
        player->setPvelog(data["PlayerPveLog"]);
    }
}

VisitNeighborCommand::VisitNeighborCommand(const std::string& fgameuid, const std::string& fuid,
                                           ReplyCallback completion)
    : AbstractSynchronousAmfCommand("GetFriendInfo",
                                    Value::object({{"fgameuid", fgameuid}, {"fuid", fuid}})),
      _completion(std::move(completion)) {}

void VisitNeighborCommand::onSuccess(const Value& data) {
    if (data.isObject()) {
        complete(_completion, data);
    }
}

} // namespace tavrenn
