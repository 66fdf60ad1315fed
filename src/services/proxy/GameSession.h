#pragma once

#include <optional>
#include <string>

namespace tavrenn {

/// The start-up settings from which a session is made.
struct SessionSettings {
    std::string uid;
    std::string appId;
    std::string appVersion;
    std::string game_quest_url;
    std::string cache_buster;
    std::string gateway;
    std::string environment;
    std::string help_url;
    std::string updateUrl;
    std::string language;
    std::string cdnUrl;
    /// Shared with the gateway. Never log these two.
    std::string signingKey;
    std::string logSalt;
};

/// The player's standing with the social network.
struct VipRecord {
    int is_valid = 0;
    int is_annual = 0;
    int level = 0;
};

/// What identifies the player and this installation to the gateway and the content root. Read it
/// afresh through `activeSession()`: the login fills in the ids while requests are waiting.
class GameSession {
public:
    static constexpr const char* DEV = "dev";
    static constexpr const char* QQ_PENGYOU = "qq_pengyou";

    explicit GameSession(const SessionSettings& settings = {});

    /// A blank record until start-up sets one. The reference stays good when it is replaced.
    static GameSession& activeSession();
    static void setActiveSession(GameSession session);

    /// Gives the active session a new id, which names a request in diagnostics only.
    static void generateUniqueRequestId();
    /// Extends that id with what happened before a further attempt.
    static void appendHistoryToRequestId(int retries, int sleepRetries, int goodCloses,
                                         int badCloses, double elapsedMillis);
    /// The random part of a request id: at most ten characters of the fraction's shortest text,
    /// from the one after "0.", so that 0.5 gives "5".
    static std::string randomPartOf(double fraction);

    /// The social container's user when there is one, otherwise the device's.
    std::string userId() const;
    void setUserId(std::string userId) { _userId = std::move(userId); }

    const std::string& version() const { return _version; }
    const std::string& sessionId() const { return _sessionId; }
    const std::string& cache_buster() const { return _cache_buster; }
    const std::string& environment() const { return _environment; }
    std::string apiVersion() const { return {}; }
    bool openvip() const { return _openvip == "open"; }
    bool isDebugUser() const;

    const std::string& requestId() const { return _requestId; }
    void setRequestId(std::string id) { _requestId = std::move(id); }
    const std::string& playerLevel() const { return _playerLevel; }
    void setPlayerLevel(std::string level) { _playerLevel = std::move(level); }
    const std::string& appId() const { return _appId; }
    void setAppId(std::string appId) { _appId = std::move(appId); }

    std::string toString() const;

    // From the login's reply.
    int authcode = 0;
    std::string gameuid;
    int isNewUser = 0;
    VipRecord vip_obj;

    // From the start-up settings.
    std::string gateway;
    std::string cdnUrl;
    std::string updateUrl;
    std::string questUrl;
    std::string help_url;
    std::string language = "cn";
    std::string signingKey;
    std::string logSalt;

    // What a social network would provide.
    std::string sns_id = "mobile";
    std::string openkey;
    std::string pf;
    std::string pfkey;
    std::string sp_ref;
    std::optional<std::string> debug_users;
    bool cdn_cache = false;

private:
    std::string _userId;
    std::string _sessionId;
    std::string _cache_buster;
    std::string _environment;
    std::string _playerLevel;
    std::string _appId;
    std::string _version;
    std::string _requestId;
    std::string _openvip;
};

/// A session as it was at one attempt of a request, for diagnostics.
struct AmfGameSession {
    explicit AmfGameSession(const GameSession& session);

    std::string toString() const;

    std::string api_version;
    std::string uid;
    std::string session_id;
    std::string req_id;
};

} // namespace tavrenn
