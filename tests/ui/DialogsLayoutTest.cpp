/*
 * Shows the shared dialogs one after another over the lobby and checks the layout of each. A
 * dialog is opened through its static call, checked under a name of its own once it has appeared,
 * and hidden before the next kind. The walk is repeated for each viewer, a pair of language and
 * screen size.
 */
#include "game/LayoutWalk.h"
#include "ui/core/dialogs/ActiveIndicator.h"
#include "ui/core/dialogs/LoadingPage.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/dialogs/NetworkTips.h"

namespace Game {
namespace {

using DialogsLayoutTest = LayoutWalk;

// Looked up at each call, so the text comes in the language in use at that moment.
std::string Word(int id) {
    return LocalizationManager::GetWordMsgByID(id);
}

TEST_P(DialogsLayoutTest, EveryDialogAndTheBubbleFitTheScreen) {
    constexpr int kWordKeepPlaying = 14;
    constexpr int kWordUnfinishedLevel = 1;
    constexpr int kWordLastStage = 2;
    constexpr int kWordConnectionLost = 99;
    Start();
    BecomeViewer();
    Do("until LobbyWindow");

    const Action nothing = [] {};
    MessageBox::Show({.title = Word(kWordKeepPlaying),
                      .content = Word(kWordUnfinishedLevel),
                      .onOkClick = nothing,
                      .onCancelClick = nothing,
                      .onCloseClick = nothing});
    Check("message_box", "until GenericMessageBoxWindow");
    MessageBox::Hide(false);

    MessageTips::Show(Word(kWordLastStage));
    Check("toast", "wait 0.1");
    MessageTips::Show(Word(kWordLastStage), MessageTipStyle::Middle);
    Check("toast_middle", "wait 0.1");
    MessageTips::Hide();

    NetworkTips::Show(Word(kWordConnectionLost));
    Check("network_notice", "wait 0.1");
    NetworkTips::Hide();

    LoadingPage::Open();
    Check("loading_page", "wait 0.1");
    LoadingPage::Close();

    ActiveIndicator::Show();
    Check("indicator", "wait 0.1");
    ActiveIndicator::Hide();

    // The bubble as the first lesson shows it.
    options.guides = true;
    // A second start, made after the guides are switched on, since the first one ran without that
    // option being set here.
    Start();
    BecomeViewer();
    Check("bubble", "tap btn_Arcade; until Guide20001 20; wait 0.4");
}

constexpr int kEnglish = 10;
constexpr int kChinese = 6;
// Two languages on three shapes: 16:9, 4:3 and the wide 19.5:9.
const std::array kDialogViewers{
    Viewer{kEnglish, {1920, 1080}}, Viewer{kChinese, {1920, 1080}}, Viewer{kEnglish, {1440, 1080}},
    Viewer{kChinese, {1440, 1080}}, Viewer{kEnglish, {2340, 1080}}, Viewer{kChinese, {2340, 1080}},
};
// The test names come from printing the viewer, and GoogleTest needs them to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, DialogsLayoutTest, testing::ValuesIn(kDialogViewers),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Game
