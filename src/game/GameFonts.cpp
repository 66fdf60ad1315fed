#include "game/GameFonts.h"

#include "platform/core/Scope.h"
#include "services/proxy/GameSession.h"

namespace tavrenn {
namespace {

// The Latin face is too thin for a game at its regular weight.
constexpr char FACES[] = "League Spartan,WenQuanYi Micro Hei Bold";

GameFonts inOneFamily(const FontFamily& family) {
    return {family, family, family, family, {{family.fontName, FACES}}};
}

struct ChosenFonts {
    GameFonts fonts = GameFonts::forLanguage(GameSession::activeSession().language);
};

} // namespace

GameFonts GameFonts::forLanguage(std::string_view language) {
    if (language == "zh_CN") {
        return inOneFamily({.fontName = "WeiRuanYaHei", .fontWeight = "bold"});
    }
    return inOneFamily({.fontName = language == "zh_TW" ? "WeiRuanYaHei" : "en"});
}

const GameFonts& gameFonts() {
    return single<ChosenFonts>().fonts;
}

} // namespace tavrenn
