/*
 * Lists block devices from sysfs for display. ListBlockDevices reads the name, size and flags of
 * each SysBlock entry through ReadDevice and sorts the list. It then attaches labels from the
 * label folder's links, keyed by link target, and mount points from the mount table, matched on
 * the exact device path. MountPointsOf compares device numbers instead, so it finds a mount made
 * through any link to the node.
 */
#include "BlockDevices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace octaro {

namespace {

// A missing or unreadable file gives an empty string, which is read as no value.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Mount tables write blanks and a few other characters as \ooo octal escapes.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by three octal digits is decoded, so "/media/my\040disk"
        // becomes "/media/my disk"; other backslashes stay.
        if (text[i] == '\\' && i + 3 < text.size() &&
            std::all_of(text.begin() + i + 1, text.begin() + i + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            out += char(std::stoi(text.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// (source, mount point) of each line of the mount table.
std::vector<std::pair<std::string, std::string>> ReadMounts(const std::string& mounts) {
    std::vector<std::pair<std::string, std::string>> list;
    std::ifstream in(mounts);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string source, target;
        // Only the first two fields are used, and shorter lines are skipped.
        if (fields >> source >> target) list.emplace_back(Unescape(source), Unescape(target));
    }
    return list;
}

// The device number of a block device node, 0 for anything else.
dev_t BlockDeviceNumber(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISBLK(info.st_mode) ? info.st_rdev : 0;
}

// Device name -> label, from the label folder's links; the names there escape blanks as \x20.
std::map<std::string, std::string> ReadLabels(const std::string& labelDir) {
    std::map<std::string, std::string> labels;
    std::error_code error;
    // Iteration stops quietly at the first error, and a link that cannot be read is skipped.
    for (fs::directory_iterator it(labelDir, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path target = fs::read_symlink(it->path(), error);
        if (error) {
            error.clear();
            continue;
        }
        std::string label = it->path().filename().string();
        for (size_t at; (at = label.find("\\x20")) != std::string::npos;)
            label.replace(at, 4, " ");
        // A link to "../../sdb1" labels "sdb1".
        labels[target.filename().string()] = label;
    }
    return labels;
}

TBlockDevice ReadDevice(const fs::path& entry, const TBlockDeviceSources& sources) {
    TBlockDevice device;
    device.Name = entry.filename().string();
    device.Path = (fs::path(sources.DevDir) / device.Name).string();
    const std::string sectors = FirstLine(entry / "size");
    // An empty or non-numeric size makes stoll throw, which leaves Size at 0.
    try {
        device.Size = std::stoll(sectors) * 512; // sysfs counts 512-byte sectors, always
    } catch (const std::exception&) {
    }
    device.ReadOnly = FirstLine(entry / "ro") == "1";
    // SCSI peripheral type 5 is a CD/DVD drive; sr devices are the same drives by name
    device.Optical = FirstLine(entry / "device" / "type") == "5" || device.Name.rfind("sr", 0) == 0;
    return device;
}

} // namespace

std::vector<TBlockDevice> ListBlockDevices(const TBlockDeviceSources& sources) {
    std::vector<TBlockDevice> devices;
    std::error_code error;
    for (fs::directory_iterator it(sources.SysBlock, error), end; !error && it != end;
         it.increment(error))
        devices.push_back(ReadDevice(it->path(), sources));
    // Plain string order, so "sda10" sorts before "sda2".
    std::sort(devices.begin(), devices.end(),
              [](const TBlockDevice& a, const TBlockDevice& b) { return a.Name < b.Name; });
    const auto labels = ReadLabels(sources.LabelDir);
    const auto mounts = ReadMounts(sources.Mounts);
    for (TBlockDevice& device : devices) {
        if (auto label = labels.find(device.Name); label != labels.end())
            device.Label = label->second;
        // Sources are compared as text, so a mount listed under a link path is not matched here.
        for (const auto& [source, target] : mounts)
            if (source == device.Path) device.MountPoints.push_back(target);
    }
    return devices;
}

std::vector<std::string> MountPointsOf(const std::string& path, const std::string& mounts) {
    std::vector<std::string> points;
    const dev_t device = BlockDeviceNumber(path);
    if (device == 0) return points;
    // Only sources starting with "/" are tested, which passes over names such as "proc" or
    // "tmpfs". stat follows links, so a /dev/disk/by-uuid path gives the node's device number.
    for (const auto& [source, target] : ReadMounts(mounts))
        if (source.rfind('/', 0) == 0 && BlockDeviceNumber(source) == device)
            points.push_back(target);
    return points;
}

} // namespace octaro
