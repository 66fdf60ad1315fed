/*
 * Sets up the world that the model tests share: a small catalogue with easy numbers, a fixed
 * server time and a way to load a player's record from JSON. The constructor fills the catalogue
 * and sets the clock, so a test only has to load a record. Times in a record are written relative
 * to the start of the test and turned into absolute seconds before parsing.
 */
#include "ModelTest.h"

#include "platform/value/Json.h"
#include "services/utils/DateUtil.h"

namespace tavrenn::test {

namespace {

// Expected values throughout the model tests are worked out from these rows, so changing a number
// here changes their results. Attributes are left out on purpose in places: the bomb has no
// healths and the wall has no upgrade row, and tests rely on both.
constexpr char DATABASE[] = R"(<database><Group>
    <TownBuilding id="200001" maxLevel="3" fixtime="10" healths="1500,1600,1700"/>
    <WorkerBuilding id="210001" healths="200"/>
    <BarrackBuilding id="220001" grid="3_3" buildtime="30" population="20,25"/>
    <OutputBuilding id="230001" buildtime="30" fixtime="10" output="1000,2000" producerate="400,800"/>
    <OutputBuilding id="230002" buildtime="30" fixtime="10" output="1000,2000" producerate="400,800"/>
    <DefenceEntity id="240001" buildtime="30" levelhurt="7,9" targetType="ground"/>
    <DefenceEntity id="240002" targetType="ground_air"/>
    <ContainerEntity id="250001" buildtime="30" input="20,30"/>
    <ContainerEntity id="250002" input="1000,3000"/>
    <ContainerEntity id="250003" input="1000,4000"/>
    <Wall id="260001" healths="100,200"/>
    <Bomb id="270001" levelhurt="50,60,70"/>
    <Garbage id="600001" clean_time="60"/>
    <Pet id="910101" unitType="ground" population="1" producetime="10" healths="60"/>
    <Pet id="910106" unitType="air" population="4" oil_cost="25,40,60"/>
    <BuildingUpgrade id="200001" cost_type="coin" cost="500,900" time="60,120" unlock_level="1,2"/>
    <BuildingUpgrade id="230002" cost_type="oil" cost="100" time="60" unlock_level="2"/>
    <BuildingUpgrade id="250003" cost_type="oil" cost="100" time="60" unlock_level="1"/>
    <ShopItem id="1" type="Resources" itemid="210001" point_cost="250"/>
    <ShopItem id="2" type="Defence" itemid="240001" coin_cost="100" point_cost="5"/>
    <Level id="1" levelupexp="10" power="21"/>
    <Level id="2" levelupexp="30" power="22"/>
    <Level id="3" levelupexp="60" power="23"/>
    <Achievement id="1" maxLevel="2" needPoint="2,3" questType="building_220001"/>
    <Achievement id="2" maxLevel="1" needPoint="4"/>
    <Achievement id="4" maxLevel="3" needPoint="10,50,200" experience="1,2,3" pointReward="5,6,7"/>
</Group></database>)";

} // namespace

ModelTest::ModelTest() {
    manager().init(Xml::parse(DATABASE).value());
    DateUtil::setLocalTimeOffsetFromDatabase(NOW * SECOND);
}

Value ModelTest::json(const std::string& text) {
    return parseJson(text).value();
}

void ModelTest::load(std::string record) {
    // Replaces each mark together with the number behind it, so "@-90" becomes 1700017910 and "@0"
    // the start time itself. The length from stoi covers sign and digits, and the one added covers
    // the mark. A mark without a number throws, and a record can't hold the sign for any other
    // use.
    for (std::size_t at = record.find('@'); at != std::string::npos; at = record.find('@')) {
        std::size_t length = 0;
        const int offset = std::stoi(record.substr(at + 1), &length);
        record.replace(at, length + 1, std::to_string(NOW + offset));
    }
    // A new player is made for each load, so nothing from an earlier record remains in it.
    manager().setActivePlayer(make<Player>());
    player().applyRecord(json(record));
}

} // namespace tavrenn::test
