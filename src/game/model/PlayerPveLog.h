#pragma once

#include <map>
#include <string>

namespace tavrenn {

/// How far a player has come in the campaign.
class PlayerPveLog {
public:
    /// What has been won on one map.
    struct Entry {
        int stars = 0;
        int oil = 0;
        int coin = 0;
    };

    explicit PlayerPveLog(int battlemapid) : _battlemapid(battlemapid) {}

    /// The highest map that is open.
    int battlemapid() const { return _battlemapid; }

    /// The entries as the server sends them, in JSON. Setting an empty text changes nothing.
    const std::string& content() const { return _content; }
    void setContent(const std::string& content);

    /// By map id.
    const std::map<int, Entry>& pveLog() const { return _pveLog; }
    /// All zeros for a map without an entry.
    Entry entryOf(int mapId) const;
    int totalStars() const;

private:
    int _battlemapid;
    std::string _content;
    std::map<int, Entry> _pveLog;
};

} // namespace tavrenn
