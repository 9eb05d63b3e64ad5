/*
 * Runs HTTP requests as asynchronous tasks and hands their answers back in a frame's input phase.
 * The free functions forward to the run's `Requests`, which keeps two lists of futures: one with
 * completions, which `Deliver` empties as answers come in, and one under a mutex, which only
 * limits how many unwatched requests run at once.
 */
#include "engine/net/Network.h"

#include "engine/core/PerRun.h"
#include "engine/core/World.h"

#include <future>
#include <list>

namespace engine::Network {
namespace {

constexpr std::size_t kMostUnanswered = 8;

using Answer = std::future<HttpResponse>;

// A deferred future counts as arrived, since `wait_for` reports it as deferred and not as a
// timeout; `get` then produces the answer on the spot.
bool HasArrived(const Answer& answer) {
    return answer.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

class Requests : public Object {
public:
    Requests() { Phases().input.Add(this, &Requests::Deliver); }

    // Destroying a future from `std::async` waits for its thread, so the stop goes out before the
    // lists are destroyed.
    ~Requests() override { m_Stop.request_stop(); }

    void Send(HttpRequest request, Owner owner, Completion done) {
        m_Awaited.push_back({Start(std::move(request)), std::move(owner), std::move(done)});
    }

    void Post(HttpRequest request) {
        const std::scoped_lock lock(m_PostedMutex);
        // Dropping a finished future frees its place; with eight still running, the new request is
        // discarded.
        m_Posted.remove_if(HasArrived);
        if (m_Posted.size() < kMostUnanswered) {
            m_Posted.push_back(Start(std::move(request)));
        }
    }

    std::atomic<bool> reachable = true;

private:
    struct Awaited {
        Answer answer;
        Owner owner;
        Completion done;
    };

    Answer Start(HttpRequest request) {
        if (!reachable) {
            return std::async(std::launch::deferred, [] { return HttpResponse{.error = "no network"}; });
        }
        return std::async(std::launch::async, &Fetch, std::move(request), m_Stop.get_token());
    }

    void Deliver() {
        // A completion may send the next request, which belongs to the next frame.
        auto next = m_Awaited.begin();
        // The count is taken before any completion runs, so requests that one appends stay
        // untouched; a list keeps `next` valid meanwhile.
        for (std::size_t left = m_Awaited.size(); left > 0; --left) {
            if (!World::Options().headless && !HasArrived(next->answer)) {
                ++next;
                continue;
            }
            const HttpResponse response = next->answer.get();
            if (next->owner) {
                Guarded([&] { next->done(response); });
            }
            next = m_Awaited.erase(next);
        }
    }

    std::stop_source m_Stop;
    std::list<Awaited> m_Awaited;
    std::mutex m_PostedMutex;
    std::list<Answer> m_Posted;
};

} // namespace

bool IsReachable() {
    return PerRun<Requests>().reachable;
}

void SetReachable(bool reachable) {
    PerRun<Requests>().reachable = reachable;
}

void Send(HttpRequest request, Owner owner, Completion done) {
    PerRun<Requests>().Send(std::move(request), std::move(owner), std::move(done));
}

void Post(HttpRequest request) {
    PerRun<Requests>().Post(std::move(request));
}

} // namespace engine::Network
