#pragma once

#include "platform/services/storage.h"

#include <filesystem>
#include <functional>
#include <future>
#include <map>

namespace sorvane {

// Files in a folder, which is made when first needed. Destruction waits for the requests in flight.
class FileStorage final : public Storage {
public:
    enum class Pace {
        background, // the frame never waits for the disk
        lockstep,   // the first poll has the answer, so that a run can be repeated exactly
    };

    FileStorage(std::filesystem::path folder, Pace pace);
    ~FileStorage() override;

    StorageTicket save(std::string_view file, std::string_view bytes) override;
    StorageTicket load(std::string_view file) override;
    StorageTicket set_aside(std::string_view file) override;
    std::optional<StorageAnswer> poll(StorageTicket ticket) override;
    std::optional<std::string> read_now(std::string_view file) override;
    void create_if_missing(std::string_view file) override;

private:
    StorageTicket start(StorageOperation operation, std::function<StorageAnswer()> work);
    void wait_until_idle() const;

    std::filesystem::path folder_;
    Pace pace_;
    std::map<int, std::shared_future<StorageAnswer>> requests_;
    std::shared_future<StorageAnswer> latest_;
    int last_id_ = 0;
};

} // namespace sorvane
