/*
 * Gives the shop tests their steps: opening a category, bringing a card into view, tapping it,
 * setting the stock and checking the result against the gateway. The ordinary steps settle after
 * their taps, while the variants named "AtOnce" go on before replies have landed, for tests on a
 * slow line. The two agreement checks write the player's holdings as text, load the game anew and
 * compare the texts.
 */
#include "play/Shopping.h"

#include "game/control/BuildingActions.h"
#include "game/control/ProducePetsManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/view/components/list/ScrollTouchList.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

// A multiset makes the order of buildings irrelevant but still counts equal lines, so a missing or
// doubled entry shows as a difference.
std::multiset<std::string> holdingsOf(const Player& player) {
    std::multiset<std::string> lines{fmt::format("{} coin, {} oil, {} gems, {} experience",
                                                 player.coin(), player.oil(), player.points(),
                                                 player.exp())};
    using enum BuildingType;
    for (const auto kind :
         {Town, Worker, Barrack, Output, Defence, Container, Wall, Bomb, Garbage}) {
        for (const auto& model : player.buildingsOfType(kind)) {
            const bool hasJob = BuildingActions::hasRunningJob(*model);
            // The status is written only for a running job; otherwise it stays blank, so idle
            // buildings do not differ by it.
            lines.insert(fmt::format("{} #{} level {} at {},{} {}", model->base_cache_key(),
                                     model->dataid(), model->level(), model->gridX(),
                                     model->gridY(),
                                     hasJob ? getStringOfStatus(model->status()) : ""));
        }
    }
    // Units go on finishing during a reload, so army and queues count together.
    for (const Pet& kind : GameObjectManager::getInstance().petMapArray()) {
        int units = player.getPlayerPetById(kind.id)->number();
        for (const auto& barrack : player.barrackBuildings()) {
            units += ProducePetsManager::instance().countOf(kind.id, barrack->dataid());
        }
        lines.insert(fmt::format("{} x{}", kind.name, units));
    }
    return lines;
}

} // namespace

void Shopping::openCategory(std::string_view category) {
    tapButton("shop");
    tapButton(category);
    settle();
}

// Drags the list until the card lies wholly in view, because a tap goes to a point on the stage.
// Throws if the current category has no such card.
ShopItemPanel& Shopping::card(std::string_view name) {
    auto* wanted = dynamic_cast<ShopItemPanel*>(find(name));
    if (!wanted) {
        throw std::runtime_error(fmt::format("The shop shows no card {}", name));
    }
    const Point middle = stage().area().centre();
    const Point pull{ShopItemPanel::WIDTH, 0};
    // Within the list, which may be narrower than the stage.
    const auto isInView = [wanted] {
        // Starts from the stage's edges and narrows them to those of the enclosing list; without a
        // list among the parents the stage's edges stand.
        const Rect bounds = wanted->getBounds(nullptr);
        double left = 0;
        double right = stage().stageWidth();
        const Container* list = wanted->parent();
        while (list && !dynamic_cast<const ScrollTouchList*>(list)) {
            list = list->parent();
        }
        if (const auto* shop = dynamic_cast<const ScrollTouchList*>(list)) {
            left = std::max(left, shop->localToGlobal({}).x);
            right = std::min(right, shop->localToGlobal({shop->targetWidth(), 0}).x);
        }
        return bounds.left() >= left && bounds.right() <= right;
    };
    // At most 12 pulls are made, and the card is returned even if it is still not in view by then.
    for (int pulls = 0; pulls < 12 && !isInView(); ++pulls) {
        // A card to the right of the middle needs a pull to the left, and the other way round. One
        // pull is one card wide.
        drag(middle, centreOf(*wanted).x > middle.x ? middle - pull : middle + pull);
        // Gives the list time to come to rest before its position is read again.
        run(SECOND);
    }
    return *wanted;
}

void Shopping::pick(std::string_view category, std::string_view name) {
    openCategory(category);
    tap(card(name));
    settle();
}

void Shopping::pickAtOnce(std::string_view category, std::string_view name) {
    tapButtonAtOnce("shop");
    tapButtonAtOnce(category);
    // Nothing has settled here, so the card is awaited for up to a second of game time.
    if (!runUntil([name] { return find(name) != nullptr; }, SECOND)) {
        throw std::runtime_error(fmt::format("The shop shows no card {}", name));
    }
    tap(card(name));
}

// Edits the gateway's account rather than the client's numbers, so later purchases are judged
// against the same stock.
void Shopping::setStock(int coin, int oil, int gems) {
    editAccount([=](gateway::Account& account) {
        account.coin = coin;
        account.oil = oil;
        account.points = gems;
    });
}

void Shopping::expectReloadAgrees() {
    // Replies still under way could change the holdings after the snapshot, so they must land
    // first.
    settle();
    const auto before = holdingsOf(player());
    reloadHome();
    EXPECT_EQ(holdingsOf(player()), before);
}

// Like expectReloadAgrees, but goes through a restart of the client instead of a reload of the
// base.
void Shopping::expectRestartAgrees() {
    settle();
    const auto before = holdingsOf(player());
    restartAfter(0);
    EXPECT_EQ(holdingsOf(player()), before);
}

} // namespace tavrenn::test
