#include "play/Shopping.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

std::multiset<std::string> holdingsOf(const Player& player) {
    std::multiset<std::string> lines{fmt::format("{} coin, {} oil, {} gems, {} exp", player.coin(),
                                                 player.oil(), player.points(), player.exp())};
    using enum BuildingType;
    for (const auto kind : {Town, Worker, Barrack, Output, Defence, Container, Wall, Bomb}) {
        for (const auto& model : player.buildingsOfType(kind)) {
            const bool isRising = model->status() == BuildingStatus::ST_CONSTRUCTING;
            lines.insert(fmt::format("{} #{} at {},{}{}", model->base_cache_key(), model->dataid(),
                                     model->gridX(), model->gridY(), isRising ? " rising" : ""));
        }
    }
    return lines;
}

} // namespace

void Shopping::openCategory(std::string_view category) {
    tapButton("shop");
    tapButton(category);
    settle();
}

ShopItemPanel& Shopping::card(std::string_view name) {
    auto* wanted = dynamic_cast<ShopItemPanel*>(find(name));
    if (!wanted) {
        throw std::runtime_error(fmt::format("The shop shows no card {}", name));
    }
    const Point middle = stage().area().centre();
    const Point pull{ShopItemPanel::WIDTH, 0};
    const auto isInView = [wanted] {
        const Rect bounds = wanted->getBounds(nullptr);
        return bounds.left() >= 0 && bounds.right() <= stage().stageWidth();
    };
    for (int pulls = 0; pulls < 12 && !isInView(); ++pulls) {
        drag(middle, centreOf(*wanted).x > middle.x ? middle - pull : middle + pull);
        run(SECOND);
    }
    return *wanted;
}

void Shopping::pick(std::string_view category, std::string_view name) {
    openCategory(category);
    tap(card(name));
    settle();
}

void Shopping::setStock(int coin, int oil, int gems) {
    editAccount([=](gateway::Account& account) {
        account.coin = coin;
        account.oil = oil;
        account.points = gems;
    });
}

void Shopping::expectReloadAgrees() {
    settle();
    const auto before = holdingsOf(player());
    reloadHome();
    EXPECT_EQ(holdingsOf(player()), before);
}

} // namespace tavrenn::test
