/*
 * Switches the opponent's panel between a placeholder, a spinning reel of faces and the final
 * details. Show makes each switch and records the stage, which OnFrame reads to decide whether the
 * reel moves. OnCreated fills the reel and must run before the first moving frame.
 */
#include "match/versus/MatchRoleInfo.h"

#include "data/player/PlayerPropertyHelper.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace Game {
namespace {

// Units per second along local y; a frame of 0.02 s gives a step of -30.
constexpr float kReelSpeed = -1500;
constexpr float kMaxStepInPortraits = 0.8F;

// The cast relies on OnCreated having filled the reel with sprites.
void GiveRandomFace(const Ref<Widget>& portrait) {
    portrait.As<Sprite>()->SetSpriteName(PlayerPropertyHelper::GetRandomPortraitSpriteName());
}

} // namespace

void MatchRoleInfo::StopScroll(const RoleLook& opponent, int coinCount) {
    Show(Stage::Found);
    Require<Label>("label_name")->SetText(opponent.name);
    Require<Sprite>("sp_portrait")->SetSpriteName(opponent.portrait);
    SetCoinCount(coinCount);
}

void MatchRoleInfo::SetCoinCount(int coinCount) {
    Require<Label>("../props/bg_coin2/label_coin")->SetText(std::to_string(coinCount));
}

void MatchRoleInfo::OnCreated() {
    const Ref<SceneObject> window = Require("panel_portrait_clip");
    for (const char* name : {"portrait1", "portrait2", "portrait3"}) {
        GiveRandomFace(m_Reel.pictures.emplace_back(window->Require<Sprite>(name)));
    }
    m_Reel.top = window->Require("pos_range_top")->LocalPosition().y;
    m_Reel.bottom = window->Require("pos_range_bottom")->LocalPosition().y;
    // A portrait 100 units high gives a limit of 80.
    m_Reel.maxStep = kMaxStepInPortraits * m_Reel.pictures.front()->Height();
    m_Reel.onWrap = &GiveRandomFace;
}

void MatchRoleInfo::OnFrame() {
    if (m_Stage == Stage::Searching) {
        m_Reel.Move(kReelSpeed * Time::Delta());
    }
}

void MatchRoleInfo::Show(Stage stage) {
    m_Stage = stage;
    Require("sp_portrait_temp")->SetActive(stage == Stage::Unknown);
    Require("panel_portrait_clip")->SetActive(stage == Stage::Searching);
    // The coin counter hangs outside this object, so hiding the object would not hide it.
    for (const char* path : {"label_name", "sp_portrait", "../props/bg_coin2"}) {
        Require(path)->SetActive(stage == Stage::Found);
    }
}

} // namespace Game
