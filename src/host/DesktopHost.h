#pragma once

#include "host/Sheet.h"
#include "services/bridge/HostPlugin.h"

namespace host {

/// Stands where a phone's platform services would. Its store moves no money and its adverts are placeholders
/// (setting "adverts": none, rewarded or all). Mail and the rating page open in the user's own programs, and
/// analytics go no further than a file in the data folder.
class DesktopHost final : public Game::HostPlugin {
public:
    static constexpr std::string_view kAnalyticsFile = "analytics.txt";

    Result Call(std::string_view method, const Arguments& arguments) override;

private:
    Result Reply(std::string_view method) const;
    void OpenStore(const std::string& request);
    void PlayVideo();
    void ShowBanner(bool show);

    engine::Ref<Sheet> m_Sheet; ///< There is one at a time.
    engine::Ref<engine::SceneObject> m_Banner;
    int m_Purchases = 0;
};

} // namespace host
