#include "platform/services/file_storage.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

// The standard library can neither force bytes onto the disk nor open a file without waiting for it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvane {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

// Not blocking on the open keeps a pipe from holding the game until someone writes to it. A link is followed,
// since a player may keep the save elsewhere, but what it leads to must be a plain file of a save's size.
StorageAnswer read_whole(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.number < 0) {
        // Where the folder is a plain file, there is no such file either.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? StorageStatus::missing : StorageStatus::unreadable};
    }
    struct stat status {};
    const bool plain_file = fstat(file.number, &status) == 0 && S_ISREG(status.st_mode);
    if (!plain_file || static_cast<std::uintmax_t>(status.st_size) > largest_player_file) {
        return {StorageStatus::unreadable};
    }
    // One byte past the largest tells a file that has grown since from one that fits.
    std::string bytes(largest_player_file + 1, '\0');
    std::size_t count = 0;
    while (count < bytes.size()) {
        const ssize_t taken = read(file.number, bytes.data() + count, bytes.size() - count);
        if (taken == 0) break;
        if (taken < 0 && errno == EINTR) continue;
        if (taken < 0) return {StorageStatus::unreadable};
        count += static_cast<std::size_t>(taken);
    }
    if (count > largest_player_file) return {StorageStatus::unreadable};
    bytes.resize(count);
    return {StorageStatus::done, std::move(bytes)};
}

std::error_code write_to_disk(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code{} : std::error_code{errno, std::generic_category()};
}

// A rename lasts through a power cut only once its folder is on the disk too.
void flush_folder(const fs::path& folder) {
    if (const File file{std::fopen(folder.c_str(), "r")}) fsync(fileno(file.get()));
}

StorageAnswer replace_whole(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = fs::path(path) += ".tmp";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = write_to_disk(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (!error) {
        flush_folder(path.parent_path());
        return {};
    }
    const bool full = error == std::errc::no_space_on_device;
    fs::remove(temporary, error);
    return {full ? StorageStatus::out_of_space : StorageStatus::failed};
}

StorageAnswer move_aside(const fs::path& path) {
    std::error_code error;
    const auto taken = [&error](const std::string& name) { return fs::exists(name, error); };
    const std::string aside = aside_name(path.string(), taken);
    fs::rename(path, aside, error);
    if (!error) return {};
    return {error == std::errc::no_such_file_or_directory ? StorageStatus::missing : StorageStatus::failed};
}

} // namespace

FileStorage::FileStorage(fs::path folder, Pace pace) : folder_(std::move(folder)), pace_(pace) {}

FileStorage::~FileStorage() {
    wait_until_idle();
}

StorageTicket FileStorage::save(std::string_view file, std::string_view bytes) {
    return start(StorageOperation::save,
                 [path = folder_ / file, kept = std::string(bytes)] { return replace_whole(path, kept); });
}

StorageTicket FileStorage::load(std::string_view file) {
    return start(StorageOperation::load, [path = folder_ / file] { return read_whole(path); });
}

StorageTicket FileStorage::set_aside(std::string_view file) {
    return start(StorageOperation::set_aside, [path = folder_ / file] { return move_aside(path); });
}

std::optional<StorageAnswer> FileStorage::poll(StorageTicket ticket) {
    const auto request = requests_.find(ticket.id);
    if (request == requests_.end()) return std::nullopt;
    if (request->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return requests_.extract(request).mapped().get();
}

std::optional<std::string> FileStorage::read_now(std::string_view file) {
    wait_until_idle();
    StorageAnswer answer = read_whole(folder_ / file);
    if (answer.status != StorageStatus::done) return std::nullopt;
    return std::move(answer.bytes);
}

void FileStorage::create_if_missing(std::string_view file) {
    wait_until_idle();
    if (read_whole(folder_ / file).status == StorageStatus::missing) replace_whole(folder_ / file, "");
}

StorageTicket FileStorage::start(StorageOperation operation, std::function<StorageAnswer()> work) {
    auto in_turn = [earlier = latest_, work = std::move(work)]() mutable {
        // Letting go of the earlier request keeps finished ones from piling up in a chain.
        if (earlier.valid()) std::exchange(earlier, {}).wait();
        return work();
    };
    latest_ = std::async(std::launch::async, std::move(in_turn));
    requests_[++last_id_] = latest_;
    if (pace_ == Pace::lockstep) wait_until_idle();
    return {operation, last_id_};
}

void FileStorage::wait_until_idle() const {
    if (latest_.valid()) latest_.wait();
}

} // namespace sorvane
