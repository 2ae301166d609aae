/*
 * Queues scene paths in the run's shared state; each request then waits, frame by frame, until
 * enough loads have completed.
 */
#include "host/content/SceneLoading.h"

#include "host/core/RunLocal.h"

namespace Host {

Routine LoadSceneAsync(std::string path) {
    SceneLoading& loading = RunLocal<SceneLoading>();
    loading.requests.push_back(std::move(path));
    // With 3 completed and one request already waiting, this one's turn is 5.
    const int turn = loading.completed + static_cast<int>(loading.requests.size());
    while (loading.completed < turn)
        co_await NextFrame();
}

const std::string& OpenScenePath() {
    return RunLocal<SceneLoading>().openScene;
}

} // namespace Host
