#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Static.h"

/// A provider of values that can be changed without a new build.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual std::string Get(std::string_view key, std::string def) = 0;
    virtual int GetInt(std::string_view key, int def) = 0;
    virtual int64_t GetLong(std::string_view key, int64_t def) = 0;
    virtual bool GetBool(std::string_view key, bool def) = 0;
    virtual float GetFloat(std::string_view key, float def) = 0;
    virtual double GetDouble(std::string_view key, double def) = 0;
};

/// Where a provider plugs in. The game ships without one.
struct RemoteConfigManager {
    static inline Static<std::function<std::shared_ptr<IRemoteConfigService>()>> providerFactory;
    static inline Static<std::shared_ptr<IRemoteConfigService>> remoteConfigService;

    static void Initialize();
};

/// Remote values, each of which reads as its local default while there is no provider.
struct RemoteSettings {
    int testRemoteValue = 0;

    static std::string Get(std::string_view key, std::string def);
    static int GetInt(std::string_view key, int def);
    static int64_t GetLong(std::string_view key, int64_t def);
    static bool GetBool(std::string_view key, bool def);
    static float GetFloat(std::string_view key, float def);
    static double GetDouble(std::string_view key, double def);

    int TestRemoteValue() const { return GetInt("TestRemoteValue", testRemoteValue); }
    /// Logs it.
    void GetTestRemoteValue() const;
};
