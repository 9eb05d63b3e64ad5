#include "framework/scenes/LobbyScene.h"

#include "data/GlobalData.h"
#include "framework/sound/SoundDefine.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

void LobbyScene::OnCreated() {
    BaseScene::OnCreated();
    MessageBox::PreLoad();
    MessageTips::PreLoad();
    const Ref<UIManager> windows = UIManager::Instance();
}

void LobbyScene::OnSceneStart(const std::optional<SceneContextData>& data) {
    const ShowType* asked = data ? std::any_cast<ShowType>(&data->data) : nullptr;
    const ShowType showType = asked != nullptr ? *asked : ShowType::Normal;
    const Ref<UIManager> windows = UIManager::Instance();
    if (showType == ShowType::LevelList) {
        return;
    }

    CrossFadeMusic(SoundDefine::BGM_Lobby);
    if (showType == ShowType::GameMatchNet) {
    } else if (showType == ShowType::GameMatch) {
    }
}

} // namespace Game
