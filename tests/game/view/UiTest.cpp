/*
 * Prepares the stage for interface tests in one language: texts and fonts are loaded first, then
 * the game's layers are placed on the stage and the dialogs connected.
 */
#include "UiTest.h"

#include "game/GameLayers.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/GameDialogs.h"
#include "platform/core/Files.h"
#include "platform/value/Xml.h"
#include "services/config/AppConfig.h"
#include "services/config/ContentFile.h"
#include "services/proxy/GameSession.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn::test {

UiTest::UiTest(const std::string& language) {
    GameSession::activeSession().language = language;
    const Bytes texts = readFile(builtInFile("local/text_" + language + ".xml")).value();
    AppConfig::text().populate(Xml::parse(texts).value().text);
    TextFieldFactory::getInstance().registerFonts(gameFonts());
    ViewFactory::init();
    // Added in the order in which all() lists them, so later layers cover earlier ones.
    for (const auto& layer : GameLayers::instance().all()) {
        stage().addChild(layer);
    }
    connectGameDialogs();
}

} // namespace tavrenn::test
