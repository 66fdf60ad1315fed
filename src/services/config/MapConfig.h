#pragma once

#include "platform/core/Scope.h"
#include "services/config/Config.h"
#include "services/config/ContentUrl.h"

namespace tavrenn {

/// A copy of the environment settings in which an absent key reads as empty, and the URLs of the
/// loose files under the session's content root. Keys go into URLs by the rules of `fillUrl`.
class MapConfig final {
public:
    static constexpr char DELIMITER[] = "_";
    static constexpr char PLACEHOLDER[] = "$";
    /// The file extension of animation libraries.
    static constexpr char LIBRARY_EXTENSION[] = ".clips";

    explicit MapConfig(SingleKey) {}
    static MapConfig& getInstance() { return single<MapConfig>(); }

    void populate(Config::Table settings) { _configParams = std::move(settings); }
    std::string getValue(std::string_view key) const;

    /// The content root, which ends with "/".
    std::string assect_url() const;

    std::string getPetAssectUrl(std::string_view key) const { return url("pets/$.png", key); }
    /// The picture and the atlas of a character's sprite sheet.
    std::string getHeroAssectUrl(std::string_view key) const { return url("avatar/$.png", key); }
    std::string getHeroXmlAssectUrl(std::string_view key) const { return url("avatar/$.xml", key); }

    std::string skill_assect_url() const { return assect_url() + "skill/$.png"; }
    std::string gift_assets_url() const { return assect_url() + "gift/$.png"; }
    std::string getNpcHeadPic() const { return assect_url() + "npcs/yisi.png"; }
    std::string getNoprofileIconAssectUrl() const { return assect_url() + "NoProfileImage.png"; }

    std::string getSkillUrl(std::string_view key) const { return url("skill/$.png", key); }
    std::string getfirstInvader_head_url(std::string_view key) const {
        return url("npcs/npc_$.png", key);
    }
    std::string getNpcIconAssectUrl(std::string_view key) const { return url("npcs/$.png", key); }
    std::string getIconAssectUrl(std::string_view key) const { return url("icon/$.png", key); }
    std::string getItemAssectUrl(std::string_view key) const { return url("item/$.png", key); }
    std::string getEquipmentAssectUrl(std::string_view key) const {
        return url("equipment/$.png", key);
    }
    std::string getPetIndustryAssectUrl(std::string_view key) const {
        return url("industry/$.png", key);
    }
    std::string getRaidIconAssetUrl(std::string_view key) const { return url("raid/$.png", key); }
    std::string getEffectLibraryAssetUrl(std::string_view key) const;
    std::string getTechIconAssetUrl(int number, bool enabled = true) const;

private:
    std::string url(std::string_view pathTemplate, std::string_view key) const;

    Config::Table _configParams;
};

} // namespace tavrenn
