/*
 * Keeps the one active session, which says who the player is and where the servers are, and builds
 * the request id that diagnostics carry. `generateUniqueRequestId` starts an id afresh and
 * `appendHistoryToRequestId` lengthens it in place. `AmfGameSession` copies the ids out, so a
 * later change to the session does not alter a copy already taken.
 */
#include "services/proxy/GameSession.h"

#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/proxy/WobProxyManager.h"
#include "services/utils/DateUtil.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

/// "3-7_09-05-03-042" on 7 March at 09:05:03.042, by the device's clock.
std::string localDateText() {
    // The clock is read once, so that the date and the milliseconds belong to the same instant.
    const double millis = deviceTime();
    const DateUtil::Date date = DateUtil::dateOf(millis);
    return fmt::format("{}-{}_{:02}-{:02}-{:02}-{:03}", date.month, date.day, date.hours,
                       date.minutes, date.seconds, toInt64(millis) % 1000);
}

} // namespace

GameSession::GameSession(const SessionSettings& settings)
    : gateway(settings.gateway),
      cdnUrl(settings.cdnUrl),
      updateUrl(settings.updateUrl),
      questUrl(settings.game_quest_url),
      help_url(settings.help_url),
      signingKey(settings.signingKey),
      logSalt(settings.logSalt),
      _userId(settings.uid),
      _cache_buster(settings.cache_buster),
      _environment(settings.environment),
      _appId(settings.appId),
      _version(settings.appVersion) {
    // An empty setting keeps the default "cn".
    if (!settings.language.empty()) {
        language = settings.language;
    }
}

GameSession& GameSession::activeSession() {
    return single<GameSession>();
}

void GameSession::setActiveSession(GameSession session) {
    // Assigns into the existing object, so references to it now show the new session's values,
    // including its blank request id.
    activeSession() = std::move(session);
}

void GameSession::generateUniqueRequestId() {
    GameSession& session = activeSession();
    // User "u1" and the fraction 0.5 give an id such as "kelvo-3-7_09-05-03-042_u1_5".
    session._requestId = fmt::format("kelvo-{}_{}_{}", localDateText(), session.userId(),
                                     randomPartOf(randomFraction()));
}

std::string GameSession::randomPartOf(double fraction) {
    constexpr std::size_t LEAD = 2;
    constexpr std::size_t DIGITS = 10;
    const std::string text = toText(fraction);
    // `substr` throws when it starts beyond the end, so a text as short as "0" gives an empty part
    // instead.
    return text.size() > LEAD ? text.substr(LEAD, DIGITS) : std::string();
}

void GameSession::appendHistoryToRequestId(int retries, int sleepRetries, int goodCloses,
                                           int badCloses, double elapsedMillis) {
    // One retry, no sleep retries, two good closes, one bad and 1500 ms append ".1:0-2-1:1500".
    // Repeated calls add further groups.
    activeSession()._requestId += fmt::format(".{}:{}-{}-{}:{}", retries, sleepRetries, goodCloses,
                                              badCloses, toInt64(elapsedMillis));
}

std::string GameSession::userId() const {
    const std::optional<SnsUser>& user = WobProxyManager::instance().snsUser();
    return user ? user->id : _userId;
}

bool GameSession::isDebugUser() const {
    // Compares the stored id, not the social user's that `userId()` prefers. Without a list nobody
    // is a debug user.
    return debug_users && contains(*debug_users, _userId);
}

std::string GameSession::toString() const {
    return fmt::format("GameSession [session = {}, sns_uid = {}, env = {}, cache = {}]", _sessionId,
                       _userId, _environment, _cache_buster);
}

AmfGameSession::AmfGameSession(const GameSession& session)
    : api_version(session.apiVersion()),
      uid(session.userId()),
      session_id(session.sessionId()),
      req_id(session.requestId()) {}

std::string AmfGameSession::toString() const {
    return fmt::format("[session = {}, uid = {}, api = {}, request = {}]", session_id, uid,
                       api_version, req_id);
}

} // namespace tavrenn
