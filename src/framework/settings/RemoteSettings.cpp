/*
 * Answers requests for remote values from the plugged-in provider, or with the caller's default
 * while there is none. The typed getters all go through Ask, and Initialize creates the provider
 * from the factory, which has to be set by then.
 */
#include "framework/settings/RemoteSettings.h"

#include "platform/core/Log.h"

namespace {

// `get` points to a virtual method, so the call reaches the provider's own override.
template <class T> T Ask(T (IRemoteConfigService::*get)(std::string_view, T), std::string_view key, T def) {
    IRemoteConfigService* service = RemoteConfigManager::remoteConfigService->get();
    return service ? (service->*get)(key, def) : def;
}

}  // namespace

void RemoteConfigManager::Initialize() {
    // Without a factory the service stays as it was, and a null one keeps giving defaults.
    if (*providerFactory) remoteConfigService = (*providerFactory)();
}

std::string RemoteSettings::Get(std::string_view key, std::string def) { return Ask(&IRemoteConfigService::Get, key, def); }
int RemoteSettings::GetInt(std::string_view key, int def) { return Ask(&IRemoteConfigService::GetInt, key, def); }
int64_t RemoteSettings::GetLong(std::string_view key, int64_t def) { return Ask(&IRemoteConfigService::GetLong, key, def); }
bool RemoteSettings::GetBool(std::string_view key, bool def) { return Ask(&IRemoteConfigService::GetBool, key, def); }
float RemoteSettings::GetFloat(std::string_view key, float def) { return Ask(&IRemoteConfigService::GetFloat, key, def); }
double RemoteSettings::GetDouble(std::string_view key, double def) { return Ask(&IRemoteConfigService::GetDouble, key, def); }

void RemoteSettings::GetTestRemoteValue() const { Log::Info("TestRemoteValue: {}", TestRemoteValue()); }
