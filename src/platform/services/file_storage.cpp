#include "platform/services/file_storage.h"

#include <cerrno>
#include <utility>

// The standard library can neither force bytes onto the disk nor open a file without waiting for it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvane {
namespace {

namespace fs = std::filesystem;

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

bool taken(const std::string& name) {
    std::error_code error;
    return fs::exists(name, error);
}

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

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// Nothing but a save in the making belongs where its temporary goes, so what stands there was left by one cut
// short or put in the way. It goes; only a folder, which may hold something, is kept aside.
void clear_the_way(const fs::path& temporary) {
    struct stat status {};
    if (lstat(temporary.c_str(), &status) != 0) return;
    std::error_code error;
    if (S_ISDIR(status.st_mode)) {
        fs::rename(temporary, aside_name(temporary.string(), taken), error);
    } else {
        fs::remove(temporary, error);
    }
}

std::error_code write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = write(file, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return last_error();
        if (put == 0) return std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return fsync(file) == 0 ? std::error_code{} : last_error();
}

// The temporary is made anew: with O_EXCL the open neither follows a link nor opens a pipe or a device.
std::error_code write_to_disk(const fs::path& temporary, std::string_view bytes) {
    clear_the_way(temporary);
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.number < 0) return last_error();
    const std::error_code error = write_all(file.number, bytes);
    if (error) unlink(temporary.c_str());
    return error;
}

// A rename lasts through a power cut only once its folder is on the disk too.
void flush_folder(const fs::path& folder) {
    const Descriptor file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.number >= 0) fsync(file.number);
}

// A link that leads to a plain file is a save kept elsewhere, which is replaced there, so that the link
// stays. Any other link, broken or leading to a device or a folder, gives way to the save itself.
fs::path place_of(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::canonical(path, error);
    return !error && fs::is_regular_file(fs::status(target, error)) ? target : path;
}

StorageAnswer replace_whole(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path place = place_of(path);
    const fs::path temporary = fs::path(place) += ".tmp";
    if (!error) error = write_to_disk(temporary, bytes);
    if (!error) {
        fs::rename(temporary, place, error);
        if (error) unlink(temporary.c_str());
    }
    if (!error) {
        flush_folder(place.parent_path());
        return {};
    }
    return {error == std::errc::no_space_on_device ? StorageStatus::out_of_space : StorageStatus::failed};
}

StorageAnswer move_aside(const fs::path& path) {
    std::error_code error;
    fs::rename(path, aside_name(path.string(), taken), error);
    if (!error) return {};
    return {error == std::errc::no_such_file_or_directory ? StorageStatus::missing : StorageStatus::failed};
}

// Start-up reads the platform file within its frame. What stands there and cannot be read as one is kept
// aside, as a damaged save is, and the file counts as missing.
StorageAnswer read_platform_file(const fs::path& path) {
    StorageAnswer answer = read_whole(path);
    if (answer.status != StorageStatus::unreadable) return answer;
    return {move_aside(path).status == StorageStatus::done ? StorageStatus::missing
                                                           : StorageStatus::unreadable};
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
    StorageAnswer answer = read_platform_file(folder_ / file);
    if (answer.status != StorageStatus::done) return std::nullopt;
    return std::move(answer.bytes);
}

void FileStorage::create_if_missing(std::string_view file) {
    wait_until_idle();
    const fs::path path = folder_ / file;
    if (read_platform_file(path).status == StorageStatus::missing) replace_whole(path, "");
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
