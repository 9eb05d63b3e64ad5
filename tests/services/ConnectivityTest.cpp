/*
 * Checks how the game watches its connection and where its log entries go: to a file, to standard
 * error and as reports over HTTP. A loopback server plays the far end, records the requests and
 * can be told to fail or redirect. Probe results pass through handlers tied to an owner and end up
 * in `results`. The log tests create `CueLog` before they write entries, and those that compare
 * the file's text call `Quit` first, so that waiting entries are written out.
 */
#include "engine/net/Network.h"
#include "framework/loop/MainLoop.h"
#include "rig/TableRig.h"
#include "services/log/CueFileLogOutput.h"
#include "services/log/CueLog.h"
#include "services/network/NetworkHelper.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/ScopedVariable.h"
#include "support/StartUpTest.h"

#include <csignal>
#include <sstream>
#include <thread>

#include <sys/resource.h>

namespace Game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

class ConnectivityTest : public StartUpTest {
protected:
    void FailEverything() {
        server.Respond([](const Request&) { return Reply{.status = 503}; });
    }

    // The handler belongs to `owner`: once that object has expired, nothing more is recorded.
    Handler<bool> Recorder(const Object& owner) {
        return {&owner, [this](bool reachable) { results.push_back(reachable); }};
    }

    LoopbackServer server;
    std::vector<bool> results;
    Object listener;
};

TEST_F(ConnectivityTest, TheProbeRunsAtTheStartAfter30SecondsAndThenEvery90) {
    options.settings["probe_url"] = server.Url();
    Start();
    EXPECT_TRUE(NetworkHelper::NetFlag());
    // The waits fall on either side of the probe times: 29 seconds stop short of the one at 30, 29
    // + 90 = 119 stop short of the one at 120, and 2 more cross it. That probe is the first to
    // meet the failing server.
    RunSeconds(29);
    EXPECT_THAT(server.Requests(), SizeIs(2));
    RunSeconds(90);
    EXPECT_THAT(server.Requests(), SizeIs(3));
    FailEverything();
    RunSeconds(2);
    EXPECT_FALSE(NetworkHelper::NetFlag());
}

TEST_F(ConnectivityTest, AHandlerGetsLaterResultsTooUntilItsOwnerIsGone) {
    Start();
    NetworkHelper::CheckNetAsync(Recorder(listener));
    RunFrames();
    Network::SetReachable(false);
    EXPECT_FALSE(NetworkHelper::CheckNet());
    Network::SetReachable(true);
    // The owner expires before the probe that answers true is delivered, so `results` keeps two
    // entries although the flag turns true.
    listener.Expire();
    EXPECT_FALSE(NetworkHelper::CheckNet()) << "the answer is the earlier probe's";
    RunFrames();
    EXPECT_TRUE(NetworkHelper::NetFlag());
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ConnectivityTest, TheOtherProbesFallBackToTheDefaultAddress) {
    FailEverything();
    // The test server fails in both rounds. In the first no probe address is set, so the default
    // one answers instead; in the second the fallback is the failing server itself, and nothing is
    // left to succeed.
    for (const bool fallbackAnswers : {true, false}) {
        if (!fallbackAnswers) {
            options.settings["probe_url"] = server.Url();
        }
        Start();
        MainLoop::Init();
        EXPECT_EQ(SimpleHttp::GetWebStatusSyn(server.Url()), fallbackAnswers);
        SimpleHttp::GetWebStatusAsyn(Recorder(listener), server.Url());
        RunFrames(3);
    }
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ConnectivityTest, ARedirectCannotLeadToALocalFile) {
    dataFolder.Write("secret", "secret");
    const std::string file = FileUrl(dataFolder.Path() / "secret");
    server.Respond([file](const Request&) { return Reply{.status = 302, .headers = {{"Location", file}}}; });
    // Fetching the file directly works, which shows that the failure below comes from the redirect
    // and not from an unreadable file.
    EXPECT_EQ(Fetch({.url = file}).body, "secret");
    EXPECT_FALSE(Fetch({.url = server.Url()}).Ok());
}

TEST_F(ConnectivityTest, OnlyErrorsAreUploadedFromAnyThreadAndOnlyWhileOnline) {
    options.settings["server_url"] = server.Url();
    options.echoFrom = LogType::Exception;
    FailEverything(); // a failed upload must not be reported in turn
    Start();
    CueLog::Instance();
    SimpleHttp::SetNetFlag(false);
    Log::Error("while offline");
    SimpleHttp::SetNetFlag(true);
    Log::Warning("a warning");
    Log::Write(LogType::Exception, "an exception");
    // The message counts as 8 UTF-16 units: one for 球, one for the space, four for `a&b=` and two
    // for the emoji.
    std::thread([] { Log::Write(LogType::Error, "球 a&b=🎱", "here"); }).join();

    // 8 units of message, 3 line feeds, 4 of trace and 13 of name, plus the addend.
    const std::string expected =
        "/createbugrecord?bug=%E7%90%83%20a%26b%3D%F0%9F%8E%B1%0A%0A%0Ahere&uid=" + Player().PlayerName() +
        "&flag=1052";
    // 8 + 3 + 4 + 13 is 28, and an addend of 1024 makes that 1052.
    EXPECT_EQ(server.Requests(1).at(0).target, expected);
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    Quit();
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ConnectivityTest, AReportAndTheLogNameTheHomeFolderOnlyAsATilde) {
    const ScopedVariable home("HOME", "/home/ann/");
    options.settings["server_url"] = server.Url();
    Start();
    CueLog::Instance();
    SimpleHttp::SetNetFlag(true);
    // Only a whole folder name may match: `/home/ann` is replaced before a slash and at the end of
    // the text, while `/home/anna` merely begins the same way and stays. The slash at the end of
    // `HOME` must make no difference.
    Log::Error("cannot write /home/ann/.local/share/x, nor /home/anna/x, nor /home/ann");
    const std::string sent = server.Requests(1).at(0).target;
    TakeErrors();
    Quit();

    const std::string shown = "cannot write ~/.local/share/x, nor /home/anna/x, nor ~";
    EXPECT_THAT(sent, HasSubstr("bug=" + PercentEncode(shown + "\n\n\n")));
    const std::filesystem::directory_iterator log(dataFolder.Path() / CueFileLogOutput::LogPath);
    EXPECT_THAT(Files::Read(log->path()).value(), AllOf(HasSubstr(shown), Not(HasSubstr("ann/"))));
}

// A home folder that is unset, empty or the root would make a tilde of nothing, or of every slash.
TEST_F(ConnectivityTest, AHomeFolderThatIsEmptyOrTheRootIsNotWrittenAsATilde) {
    const std::string text = "cannot write /, nor / x, nor //home/ann/x";
    // The cast gives the list a single element type; a bare `nullptr` beside string literals would
    // not compile.
    for (const char* usual : {static_cast<const char*>(nullptr), "", "/", "//"}) {
        SCOPED_TRACE(usual != nullptr ? usual : "(unset)");
        const ScopedVariable home("HOME", usual);
        EXPECT_EQ(Files::WithoutHome(text), text);
    }
}

TEST_F(ConnectivityTest, TheLogFileHasEveryEntryOnceAndInOrder) {
    CueLog::Instance();
    Log::Info("first");
    std::thread([] { Log::Info("from a thread"); }).join();
    Log::Write(LogType::Exception, "broken", "in Test");
    TakeErrors();
    Quit();

    const std::filesystem::directory_iterator file(dataFolder.Path() / CueFileLogOutput::LogPath);
    EXPECT_THAT(file->path().filename().string(), testing::StartsWith("RovOdoz20301"));
    // The exception alone is fenced by lines of 117 dashes, with its trace after an empty line.
    EXPECT_THAT(Files::Read(file->path()).value(),
                testing::MatchesRegex("[-0-9: ]+\tfirst\n[-0-9: ]+\tfrom a thread\n"
                                      "-{117}\n[-0-9: ]+\tbroken\n\nin Test\n-{117}\n"));
}

// The preferences are read, and the log folder made, before the log file is open.
TEST_F(ConnectivityTest, TheLogFileBeginsWithWhatWasSaidBeforeItWasOpen) {
    const TemporaryFolder elsewhere;
    const std::string damaged = "preferences.json was damaged (not a JSON object) and is kept as ";
    const std::string link = "RovOdozLog was a link, which the game does not follow inside its data folder";
    const auto damage = [&] { dataFolder.Write("preferences.json", "[1]"); };
    const auto plantLink = [&] {
        std::filesystem::create_symlink(elsewhere.Path(), dataFolder.Path() / CueFileLogOutput::LogPath);
    };
    const struct {
        const char* start;
        std::function<void()> plant;
        std::vector<std::string> warnings; ///< In the order the start says them.
    } starts[] = {
        {"on damaged preferences", damage, {damaged}},
        {"on a log folder that is a link", plantLink, {link}},
        {"on both",
         [&] {
             damage();
             plantLink();
         },
         {damaged, link}},
    };
    for (const auto& [start, plant, warnings] : starts) {
        SCOPED_TRACE(start);
        // The earlier run is ended before its files are removed and the next start is prepared.
        world.reset();
        // A damaged file is kept in its place until a write replaces it, and these runs write none.
        std::filesystem::remove(dataFolder.Path() / "preferences.json");
        // `remove_all` deletes a link itself and not what it points to, so `elsewhere` is left
        // alone.
        std::filesystem::remove_all(dataFolder.Path() / CueFileLogOutput::LogPath);
        plant();
        Restart();
        CueLog::Instance();
        Log::Info("after");
        Quit();

        const std::filesystem::directory_iterator file(dataFolder.Path() / CueFileLogOutput::LogPath);
        std::istringstream log(Files::Read(file->path()).value());
        std::vector<std::string> said; // each entry without its time
        for (std::string line; std::getline(log, line);) {
            // Without a tab `find` gives `npos`, and `npos + 1` wraps to 0, so such a line is kept
            // whole.
            said.push_back(line.substr(line.find('\t') + 1));
        }
        std::vector<testing::Matcher<const std::string&>> expected;
        for (const std::string& warning : warnings) {
            // Only the beginning is compared, because the name under which the damaged file is
            // kept follows this text.
            expected.push_back(testing::StartsWith(dataFolder.Path().string() + "/" + warning));
        }
        expected.push_back("after");
        EXPECT_THAT(said, testing::ElementsAreArray(expected));
    }
}

// Setting up a table switches plain entries off for the rest of the run, but not what went wrong.
TEST_F(ConnectivityTest, AfterATableIsSetUpWarningsAndErrorsStillReachTheLogFileTheReportAndStandardError) {
    options.settings["server_url"] = server.Url();
    Restart();
    CueLog::Instance();
    SimpleHttp::SetNetFlag(true);
    rig::TableRig table(*world);
    table.Start(rig::TableRig::Level(kFirstLevelId));
    ASSERT_FALSE(Log::IsEnabled());
    testing::internal::CaptureStderr();
    Log::Info("plain");
    Log::Warning("a warning");
    // The thread has to finish before the capture is read, or its echo could be missed.
    std::thread([] { Log::Error("an error"); }).join();
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(server.Requests(1).at(0).target, HasSubstr("bug=an%20error"));
    EXPECT_THAT(TakeErrors(), ElementsAre("an error"));
    Quit(); // the log file is closed once what is waiting has been written

    EXPECT_THAT(echoed, AllOf(HasSubstr("warning: a warning\n"), HasSubstr("error: an error\n")));
    const std::filesystem::directory_iterator file(dataFolder.Path() / CueFileLogOutput::LogPath);
    EXPECT_THAT(Files::Read(file->path()).value(),
                AllOf(HasSubstr("\ta warning\n"), HasSubstr("\tan error\n"), Not(HasSubstr("plain"))));
}

TEST_F(ConnectivityTest, AFullDiskCostsTheLogOnlyWhatItCouldNotTake) {
    CueLog::Instance();
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write just fails, much as it would on a full disk.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    const rlimit full{.rlim_cur = 4096, .rlim_max = usual.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    // Far more than the limit lets the file hold, and fewer than the output keeps waiting, so that only the
    // full disk costs lines.
    for (int line = 0; line < 5000; ++line) {
        // Each number is padded with underscores to 100 characters, so 5000 lines come to over
        // 500,000 bytes against a limit of 4096.
        Log::Info("{:_<100}", line);
    }
    // The writer has met the full disk once the file has all that the limit lets it hold.
    const std::filesystem::directory_iterator file(dataFolder.Path() / CueFileLogOutput::LogPath);
    EXPECT_TRUE(Eventually([&] { return std::filesystem::file_size(file->path()) == full.rlim_cur; }));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    // Written once the limit is back: the output must have outlived the failed writes and go on
    // with the same file.
    Log::Info("room again");
    Quit();

    EXPECT_THAT(Files::Read(file->path()).value(), testing::HasSubstr("\troom again\n"));
}

TEST_F(ConnectivityTest, WithoutALogFileTheGameGoesOn) {
    // A file under the folder's name keeps the folder from being made. That must cost one error
    // and not the game.
    dataFolder.Write(CueFileLogOutput::LogPath, "a file where the folder should be");
    CueLog::Instance();
    Log::Info("goes nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot write the log")));
}

} // namespace
} // namespace Game
