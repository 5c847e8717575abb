/*
 * Finds hidraw devices through sysfs and opens their device nodes to exchange fixed 65-byte
 * reports. HidrawBackend::Enumerate lists the nodes under the class directory, reads each HID
 * device's uevent for its ids and HID_UNIQ, and caches the entries by node path. Open accepts only
 * paths from the latest Enumerate, takes an exclusive flock on the node and wraps the descriptor
 * in a HidrawPort. The port asks NodeControl for ids and the report descriptor, and
 * ParseReportDescriptor turns the descriptor into report lengths. The input length the port keeps
 * sizes the buffers for Read and Flush, and GetSerial reads the node and sysfs again on every
 * call.
 */
#include "hidraw_backend.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexhid {

namespace {

// The global items that change report sizing, copied as a whole by Push and restored by Pop; local
// items are not tracked.
struct GlobalState {
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

// Joins the item's data bytes little-endian, so {0x40, 0x00} with size 2 gives 64; size 0 gives 0.
std::uint32_t ItemValue(const std::uint8_t* p, int size)
{
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
}

// Rounds each report ID's bit total up to bytes, takes the largest and adds one byte for the
// report number, which is added even for ID 0. For example, 512 bits under ID 0 give 64 + 1 = 65.
// An empty map, or one whose reports all have zero bits, gives 0.
int LengthOf(const std::map<std::uint32_t, std::uint64_t>& bitsById)
{
    std::uint64_t largest = 0;
    for (const auto& [id, bits] : bitsById)
        largest = std::max(largest, (bits + 7) / 8);
    if (bitsById.empty() || largest == 0)
        return 0;
    return static_cast<int>(std::min<std::uint64_t>(largest + 1, INT_MAX));
}

// Reads the whole file in binary; false only when it cannot be opened.
bool ReadFile(const std::string& path, std::string* out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

// Strips only trailing CR and LF, so a value's inner spaces are kept.
std::string TrimLine(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// realpath with a null buffer allocates the result with malloc, hence the copy into the string and
// std::free.
bool RealPath(const std::string& path, std::string* out)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return false;
    *out = resolved;
    std::free(resolved);
    return true;
}

// stat follows symlinks, so a link to a regular file counts as a file.
bool IsFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// HID_ID=BBBB:VVVVVVVV:PPPPPPPP in hex.
bool ParseHidId(const std::string& value, HidrawEntry* entry)
{
    // Each field must be non-empty and all hex, and the third runs to the end of the value, so a
    // missing or trailing field fails. The fields are cut to their types afterwards:
    // "0003:0000046D:0000C52B" gives bus 3, vendor 0x046D and product 0xC52B, and only the low 16
    // bits of a longer id are kept.
    unsigned long parts[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t end = i < 2 ? value.find(':', start) : value.size();
        if (end == std::string::npos || end == start)
            return false;
        std::string field = value.substr(start, end - start);
        char* stop = nullptr;
        parts[i] = std::strtoul(field.c_str(), &stop, 16);
        if (*stop != '\0')
            return false;
        start = end + 1;
    }
    entry->bus = static_cast<std::uint32_t>(parts[0]);
    entry->vendorId = static_cast<std::uint16_t>(parts[1]);
    entry->productId = static_cast<std::uint16_t>(parts[2]);
    return true;
}

// The node at path is still the file behind fd: an unplugged device's node goes away, and its number may come
// back for another device.
bool SameNode(int fd, const std::string& path)
{
    // Compares device and inode, not just the name, so a node recreated under the same name for
    // another device counts as different.
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// HID_ID and HID_UNIQ from the HID device's uevent; false when it cannot be read or has no HID_ID.
bool ReadUevent(HidrawEntry* entry)
{
    // uniq is cleared before parsing so that a value from an earlier read cannot survive. When
    // HID_ID appears more than once, the last line decides the result.
    std::string uevent;
    if (!ReadFile(entry->hidDevicePath + "/uevent", &uevent))
        return false;
    bool haveId = false;
    entry->uniq.clear();
    std::istringstream lines(uevent);
    std::string line;
    while (std::getline(lines, line)) {
        line = TrimLine(line);
        if (line.rfind("HID_ID=", 0) == 0)
            haveId = ParseHidId(line.substr(7), entry);
        else if (line.rfind("HID_UNIQ=", 0) == 0)
            entry->uniq = line.substr(9);
    }
    return haveId;
}

// Owns fd, which is closed in the destructor. It does not own control_, which must outlive the
// port.
class HidrawPort : public HidPort {
public:
    HidrawPort(int fd, HidrawEntry entry, NodeControl* control)
        : fd_(fd), entry_(std::move(entry)), control_(control)
    {
    }
    ~HidrawPort() override { ::close(fd_); }

    // The bus number is read but thrown away.
    bool GetIds(std::uint16_t* vendorId, std::uint16_t* productId) override
    {
        std::uint32_t bus = 0;
        return control_->RawInfo(fd_, &bus, vendorId, productId);
    }

    // inputLength_ changes only when both the ioctl and the parse succeed; on failure the previous
    // value stays.
    bool GetReportLengths(int* inputLength, int* outputLength) override
    {
        std::vector<std::uint8_t> descriptor;
        if (!control_->ReportDescriptor(fd_, &descriptor))
            return false;
        if (!ParseReportDescriptor(descriptor.data(), descriptor.size(), inputLength, outputLength))
            return false;
        inputLength_ = *inputLength;
        return true;
    }

    // Until GetReportLengths succeeds, the read buffer uses the default of 65.
    ReadResult Read(std::uint8_t* report, int timeoutMs) override
    {
        return ReadNodeReport(fd_, inputLength_, report, timeoutMs);
    }

    bool Write(const std::uint8_t* report) override { return WriteNodeReport(fd_, report); }
    void Flush() override { FlushNode(fd_, inputLength_); }

    // Asked of the node and sysfs each time: this is how the transport learns that the device was unplugged.
    bool GetSerial(std::u16string* serial, std::size_t maxUnits) override
    {
        std::u16string s;
        if (!SameNode(fd_, entry_.nodePath) || !ReadEntrySerial(entry_, &s) || s.size() > maxUnits)
            return false;
        *serial = s;
        return true;
    }

private:
    int fd_;
    HidrawEntry entry_;
    NodeControl* control_;
    // The default is 64 content bytes plus the report number byte, which matches the minimum
    // buffer in ReadNodeReport and FlushNode.
    int inputLength_ = 65;
};

}  // namespace

// Walks short items by their one-byte prefix: bits 0-1 give the data size (3 means 4), bits 2-3
// the type and bits 4-7 the tag. Input and Output main items add Report Size × Report Count bits
// to the current report ID. Report Size 8 (75 08), Report Count 64 (95 40) and Input (81 02) give
// 512 bits, so the input length is 65. Feature and other main items add nothing. A Pop with no
// Push before it fails the whole parse.
bool ParseReportDescriptor(const std::uint8_t* data, std::size_t size, int* inputLength, int* outputLength)
{
    // A null pointer is accepted only with size 0, which gives both lengths 0.
    if (!data && size != 0)
        return false;
    GlobalState state;
    std::vector<GlobalState> stack;
    std::map<std::uint32_t, std::uint64_t> inputBits;
    std::map<std::uint32_t, std::uint64_t> outputBits;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t prefix = data[i];
        // A long item is the 0xFE prefix, its data size byte, a tag byte and then the data, so it
        // spans 3 + dataSize bytes and is skipped whole.
        if (prefix == 0xFE) {  // long item: size, tag, data
            if (i + 3 > size)
                return false;
            const std::size_t dataSize = data[i + 1];
            if (i + 3 + dataSize > size)
                return false;
            i += 3 + dataSize;
            continue;
        }
        int itemSize = prefix & 0x03;
        if (itemSize == 3)
            itemSize = 4;
        // Checked before ItemValue reads, so a truncated last item fails instead of reading past
        // size.
        if (i + 1 + static_cast<std::size_t>(itemSize) > size)
            return false;
        const int type = (prefix >> 2) & 0x03;
        const int tag = (prefix >> 4) & 0x0F;
        const std::uint32_t value = ItemValue(data + i + 1, itemSize);
        // Computed from the state before this item, so a main item uses the size and count set by
        // the items before it.
        const std::uint64_t bits = static_cast<std::uint64_t>(state.reportSize) * state.reportCount;
        if (type == 0) {  // main
            if (tag == 0x8)
                inputBits[state.reportId] += bits;
            else if (tag == 0x9)
                outputBits[state.reportId] += bits;
        } else if (type == 1) {  // global
            switch (tag) {
            case 0x7: state.reportSize = value; break;
            case 0x8: state.reportId = value; break;
            case 0x9: state.reportCount = value; break;
            case 0xA: stack.push_back(state); break;
            case 0xB:
                if (stack.empty())
                    return false;
                state = stack.back();
                stack.pop_back();
                break;
            default: break;
            }
        }
        i += 1 + static_cast<std::size_t>(itemSize);
    }
    *inputLength = LengthOf(inputBits);
    *outputLength = LengthOf(outputBits);
    return true;
}

// Invalid or truncated sequences become U+FFFD, and scanning goes on one byte later, so each stray
// continuation byte gets its own U+FFFD. Code points above 0xFFFF become surrogate pairs. For
// example, U+1F600 minus 0x10000 gives 0xF600, which yields 0xD800 + 0x3D = 0xD83D and 0xDC00 +
// 0x200 = 0xDE00.
std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char c = byte(i);
        std::uint32_t cp = 0xFFFD;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            ++i;
            out.push_back(0xFFFD);
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        i += 1 + extra;
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// A missing class directory gives an empty list. The sort is needed because readdir returns names
// in no fixed order, and a numeric sort puts hidraw10 after hidraw2.
std::vector<HidrawEntry> ListHidrawEntries(const std::string& sysfsRoot, const std::string& devRoot)
{
    std::vector<HidrawEntry> entries;
    const std::string classDir = sysfsRoot + "/class/hidraw";
    DIR* dir = ::opendir(classDir.c_str());
    if (!dir)
        return entries;
    while (dirent* d = ::readdir(dir)) {
        const std::string name = d->d_name;
        // Skips "." and "..", other names, and a bare "hidraw" without digits.
        if (name.rfind("hidraw", 0) != 0 || name.size() == 6)
            continue;
        const std::string digits = name.substr(6);
        // The 9-digit limit keeps the atoi result inside int.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            digits.size() > 9)
            continue;
        HidrawEntry entry;
        entry.number = std::atoi(digits.c_str());
        entry.nodePath = devRoot + "/" + name;
        if (!RealPath(classDir + "/" + name + "/device", &entry.hidDevicePath))
            continue;
        if (!ReadUevent(&entry))
            continue;
        entries.push_back(entry);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const HidrawEntry& a, const HidrawEntry& b) { return a.number < b.number; });
    return entries;
}

// Reads the uevent again instead of trusting the enumerated uniq, so a HID device that has gone
// away yields false.
bool ReadEntrySerial(const HidrawEntry& entry, std::u16string* serial)
{
    HidrawEntry now = entry;
    if (!ReadUevent(&now))
        return false;
    if (!now.uniq.empty()) {
        *serial = Utf8ToUtf16(now.uniq);
        return true;
    }
    // The USB device is the nearest ancestor that has both idVendor and serial.
    std::string dir = entry.hidDevicePath;
    while (true) {
        const std::size_t slash = dir.find_last_of('/');
        // Reaching a path whose only slash is the leading one ends the walk without a serial.
        if (slash == std::string::npos || slash == 0)
            return false;
        dir.erase(slash);
        if (IsFile(dir + "/idVendor") && IsFile(dir + "/serial")) {
            std::string text;
            if (!ReadFile(dir + "/serial", &text))
                return false;
            text = TrimLine(text);
            if (text.empty())
                return false;
            *serial = Utf8ToUtf16(text);
            return true;
        }
    }
}

// O_NONBLOCK makes read return EAGAIN instead of waiting, which ReadNodeReport and FlushNode rely
// on.
int OpenNodeExclusive(const std::string& path, bool writable)
{
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // flock binds every separately opened descriptor, so a second open in this process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A negative timeout is treated as 0. After an EINTR, the poll waits only for the time left until
// the deadline. A readable node can still report EAGAIN on read, which counts as Timeout, while
// hang-up, error and end of file count as Failed. report must hold 65 bytes, and bytes past the
// read length are zero.
ReadResult ReadNodeReport(int fd, int inputLength, std::uint8_t* report, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    pollfd p{fd, POLLIN, 0};
    int ready = 0;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready >= 0 || errno != EINTR)
            break;
    }
    if (ready < 0)
        return ReadResult::Failed;
    if (ready == 0)
        return ReadResult::Timeout;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
        return ReadResult::Failed;
    // At least 65 bytes, and more when the descriptor declares a longer input report, so one read
    // takes the whole report even though only 64 bytes are kept.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::max(inputLength, 65)));
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0)
        return (errno == EAGAIN || errno == EINTR) ? ReadResult::Timeout : ReadResult::Failed;
    if (n == 0)
        return ReadResult::Failed;
    std::memset(report, 0, 65);
    std::memcpy(report + 1, buffer.data(), static_cast<std::size_t>(std::min<ssize_t>(n, 64)));
    return ReadResult::Ok;
}

// report must hold 65 bytes. The caller's buffer is not changed, because byte 0 is cleared on a
// copy. A short write counts as failure.
bool WriteNodeReport(int fd, const std::uint8_t* report)
{
    std::uint8_t out[65];
    std::memcpy(out, report, sizeof out);
    out[0] = 0;  // hidraw's report number for unnumbered reports
    return ::write(fd, out, sizeof out) == static_cast<ssize_t>(sizeof out);
}

// Reads until the non-blocking node has nothing left (read returns EAGAIN, so -1) or reports end
// or error.
void FlushNode(int fd, int inputLength)
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::max(inputLength, 65)));
    // A streaming device could keep this loop busy forever; bound it.
    for (int i = 0; i < 1024; ++i) {
        if (::read(fd, buffer.data(), buffer.size()) <= 0)
            break;
    }
}

// hidraw_devinfo holds vendor and product as signed values, and the casts keep their low 16 bits.
bool NodeControl::RawInfo(int fd, std::uint32_t* bus, std::uint16_t* vendorId, std::uint16_t* productId)
{
    hidraw_devinfo info{};
    if (::ioctl(fd, HIDIOCGRAWINFO, &info) < 0)
        return false;
    *bus = info.bustype;
    *vendorId = static_cast<std::uint16_t>(info.vendor);
    *productId = static_cast<std::uint16_t>(info.product);
    return true;
}

// The size is checked against HID_MAX_DESCRIPTOR_SIZE because hidraw_report_descriptor's value
// array has that fixed length.
bool NodeControl::ReportDescriptor(int fd, std::vector<std::uint8_t>* descriptor)
{
    int size = 0;
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return false;
    hidraw_report_descriptor rd{};
    rd.size = static_cast<std::uint32_t>(size);
    if (::ioctl(fd, HIDIOCGRDESC, &rd) < 0)
        return false;
    descriptor->assign(rd.value, rd.value + size);
    return true;
}

// With a null control, the port uses the backend's own member NodeControl; a given control is not
// owned and must outlive every port opened.
HidrawBackend::HidrawBackend(std::string sysfsRoot, std::string devRoot, NodeControl* control)
    : sysfsRoot_(std::move(sysfsRoot)), devRoot_(std::move(devRoot)), control_(control ? control : &defaultControl_)
{
}

// Replaces the cache wholesale, so a node that was not listed this time can no longer be opened;
// the paths come in hidraw-number order.
std::vector<std::string> HidrawBackend::Enumerate()
{
    entries_.clear();
    std::vector<std::string> paths;
    for (const HidrawEntry& entry : ListHidrawEntries(sysfsRoot_, devRoot_)) {
        entries_[entry.nodePath] = entry;
        paths.push_back(entry.nodePath);
    }
    return paths;
}

// The port gets a copy of the entry, so a later Enumerate does not change what an open port checks
// in GetSerial.
std::unique_ptr<HidPort> HidrawBackend::Open(const std::string& path, bool writable)
{
    const auto it = entries_.find(path);
    if (it == entries_.end())
        return nullptr;
    const int fd = OpenNodeExclusive(path, writable);
    if (fd < 0)
        return nullptr;
    return std::make_unique<HidrawPort>(fd, it->second, control_);
}

}  // namespace vexhid
