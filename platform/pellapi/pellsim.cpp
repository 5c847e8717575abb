// The simulated handheld: one instrument, a queue of button states and a queue of sample sets, fed by tests or
// by a trigger file for manual runs.

#include "PellSim.h"

#include "simprint.h"
#include "vexcolor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The only handle the simulator ever hands out; any other value fails Check with kBadHandle.
constexpr int kHandle = 1;
// The failure codes share one numbering with the codes that PellSim_FailNext injects, so a test
// cannot tell an injected code from a real one.
constexpr int kNoDevice = 1;
constexpr int kBadHandle = 2;
constexpr int kBadArgument = 3;
constexpr int kUnplugged = 4;

// One button state; a trigger line's press or scan carries the samples it took.
struct ButtonState {
    int scanComplete = 0;
    int held = 0;
    bool takesSamples = false;
    std::vector<simprint::Inks> samples;
};

// All simulator state sits in this one object, and each entry point locks m for its whole body.
struct Sim {
    std::mutex m;
    bool present = true;
    bool unplugged = false;
    bool open = false;
    int modelCode = 200;
    int serial = 1234567;
    // Property slots 0 to 8; ZUGetProperty reads through operator[], so a slot never set reads as
    // 0.
    std::map<int, int> properties;
    std::deque<ButtonState> buttons;
    // Sets queued by PellSim_QueueSamples; ZUDoMeasurement reads one only when no trigger press or
    // scan has taken samples.
    std::deque<std::vector<simprint::Inks>> sampleSets;
    // The instrument's memory: what the last trigger press or scan took, until a measurement reads it.
    bool hasTaken = false;
    std::vector<simprint::Inks> taken;
    // The set the last ZUDoMeasurement loaded, indexed by the sample argument of ZUGetColor and
    // ZUGetPreRadianceFactor.
    std::vector<simprint::Inks> samples;
    // When false, ZUGetUserIlluminant ignores illuminant and computes the default light on every
    // call.
    bool ownIlluminant = false;
    float illuminant[PELL_ILLUMINANT_SIZE] = {};
    std::map<std::string, std::pair<int, int>> failNext; // calls to let pass, then the code
    std::vector<std::string> log;
    // Holds the joined log so that the pointer PellSim_CallLog returns outlives that call; only
    // the next PellSim_CallLog rebuilds it.
    std::string logText;

    Sim() { Defaults(); }

    // Manual runs choose the instrument with PELL_SIM_MODEL (100 Brisa, 200 Calen, 210 Calen BT2); a Calen else.
    static int ModelCodeFromEnvironment()
    {
        const char* model = std::getenv("PELL_SIM_MODEL");
        if (!model || !*model)
            return 200;
        char* end = nullptr;
        const long code = std::strtol(model, &end, 10);
        // The whole string must be digits in 1..999: "210" gives 210, while "210x", "0" or "1000"
        // fall back to 200.
        return *end == '\0' && code > 0 && code < 1000 ? static_cast<int>(code) : 200;
    }

    // Reset does not clear logText or the illuminant array, but the log is emptied and
    // ownIlluminant is false, so neither is seen again.
    void Defaults()
    {
        const char* absent = std::getenv("PELL_SIM_ABSENT");
        present = !(absent && std::string(absent) == "1");
        unplugged = open = false;
        modelCode = ModelCodeFromEnvironment();
        serial = 1234567;
        properties.clear();
        buttons.clear();
        sampleSets.clear();
        hasTaken = false;
        taken.clear();
        samples.clear();
        ownIlluminant = false;
        failNext.clear();
        log.clear();
    }

    // Every call is logged before the fault check, so failed calls show in the log too. With
    // PellSim_FailAfter("ZUGetColor", 2, 5) the counter goes 2, 1, 0 on three passing calls, and
    // the fourth returns 5 and erases the entry.
    int Enter(const char* name, const std::string& args)
    {
        log.push_back(std::string(name) + "(" + args + ")");
        const auto it = failNext.find(name);
        if (it == failNext.end())
            return 0;
        if (it->second.first > 0) {
            --it->second.first;
            return 0;
        }
        const int code = it->second.second;
        failNext.erase(it);
        return code;
    }

    int Check(int handle) const
    {
        // A bad or closed handle is reported before an unplugged device, so after PellSim_Unplug
        // an open handle gets kUnplugged.
        if (handle != kHandle || !open)
            return kBadHandle;
        return unplugged ? kUnplugged : 0;
    }

    // Manual runs: "spot [c m y k]" (percent) or "strip n" in the trigger file, read once and deleted.
    void ReadTrigger()
    {
        std::string path;
        if (const char* env = std::getenv("PELL_SIM_TRIGGER"); env && *env) {
            path = env;
        } else {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const char* home = std::getenv("HOME");
            const std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
            path = base + "/VELMAR OSTRAND/Varemo/HandheldTrigger.txt";
        }
        // Only the first line is read, and the file is removed even if that line is rejected, so a
        // bad command is dropped rather than retried.
        std::ifstream in(path);
        if (!in)
            return;
        std::string line;
        std::getline(in, line);
        in.close();
        std::remove(path.c_str());
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "spot") {
            float v[4] = {0, 0, 0, 0};
            int n = 0;
            while (n < 4 && words >> v[n])
                ++n;
            std::string extra;
            // After fewer than four numbers the stream is in a failed state; clear() lets the
            // extra read see what stopped it. So "spot abc" is rejected, while a bare "spot"
            // passes with all four inks at 0.
            if ((n != 0 && n != 4) || (words.clear(), words >> extra))
                return;
            for (float x : v)
                if (x < 0 || x > 100)
                    return;
            // A spot is a press that carries one sample, here "spot 10 20 30 40" giving 0.1, 0.2,
            // 0.3, 0.4, followed by a release with no samples.
            buttons.push_back({0, 1, true, {simprint::Inks{v[0] / 100, v[1] / 100, v[2] / 100, v[3] / 100}}});
            buttons.push_back({0, 0, false, {}});
        } else if (command == "strip") {
            int n = 0;
            std::string extra;
            if (!(words >> n) || n < 1 || n > 100 || (words >> extra))
                return;
            // The set starts and ends with a default Inks for the paper ends. Between them K ramps
            // from 0 to 1, so "strip 3" gives five samples with K 0, 0.5 and 1 in the middle, and
            // "strip 1" uses K 0.5.
            std::vector<simprint::Inks> set(1);
            for (int i = 0; i < n; ++i)
                set.push_back({0, 0, 0, n > 1 ? static_cast<float>(i) / (n - 1) : 0.5f});
            set.emplace_back();
            buttons.push_back({1, 0, true, set});
        }
    }
};

// Built on first use and shared by every entry point and control call.
Sim& S()
{
    static Sim sim;
    return sim;
}

// The light the instrument measured when nobody set one: a lamp of CIE A giving 500 lx, in mW/(m2 nm).
bool DefaultIlluminant(float values[PELL_ILLUMINANT_SIZE])
{
    const CalIlluminantSlot* table = nullptr;
    int count = 0;
    if (GetIlluminantTable(&table, &count) != 0 || !table)
        return false;
    // Only the table slot with id 0 is used; without one the default light is unavailable and
    // ZUGetUserIlluminant returns kBadArgument.
    for (int s = 0; s < count; ++s) {
        if (table[s].id != 0)
            continue;
        // Its illuminance comes from the photopic integral over 360-780 nm at 1 nm, where the table's
        // relative power is taken as W/(m2 nm).
        float fine[421];
        for (int i = 0; i < 421; ++i) {
            // Index 12 is 360 nm in the 300 nm, 5 nm grid. For i = 7, k = 13 and r = 2, so fine is
            // spd[13] plus 0.4 of the step to spd[14]. When r is 0 spd[k+1] is not read, so i =
            // 420 uses spd[96] without going past the table's end.
            const int k = 12 + i / 5, r = i % 5;
            const float a = table[s].spd[k], b = r == 0 ? a : table[s].spd[k + 1];
            fine[i] = a + (b - a) * static_cast<float>(r) / 5.0f;
        }
        CalColorRecord light{};
        light.type = 7;
        light.illuminant = VEXCOLOR_LIGHT_SOURCE_ALT;
        if (SpectrumToColor(fine, 421, &light) != 0 || !(light.values[2] > 0.0f))
            return false;
        // The result scales the table so that its values[2] becomes 500, and the factor 1000 turns
        // W into mW. A values[2] of 250, for example, gives a factor of 2000.
        const float milliwatts = 1000.0f * 500.0f / light.values[2];
        for (int i = 0; i < PELL_ILLUMINANT_SIZE; ++i)
            values[i] = table[s].spd[i] * milliwatts;
        return true;
    }
    return false;
}

// Joins the values with commas for the log line, so {1, 3} gives "1,3".
std::string Args(std::initializer_list<long long> values)
{
    std::string s;
    for (long long v : values)
        s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

// The lock lives until the function returns, and an injected code returns before any argument or
// handle check and before any state changes.
#define PELL_ENTER(name, args)                      \
    Sim& sim = S();                                 \
    std::lock_guard<std::mutex> lk(sim.m);          \
    if (const int injected = sim.Enter(name, args)) \
        return injected;

} // namespace

extern "C" {

int ZUEnumDevice(int* handle)
{
    PELL_ENTER("ZUEnumDevice", "")
    if (!handle)
        return kBadArgument;
    // A device unplugged stays absent here until PellSim_SetPresent(1) or PellSim_Reset clears
    // unplugged.
    if (!sim.present || sim.unplugged)
        return kNoDevice;
    sim.open = true;
    *handle = kHandle;
    return 0;
}

int ZUSetProperty(int handle, int property, const int* value)
{
    // A null value is logged as 0.
    PELL_ENTER("ZUSetProperty", Args({handle, property, value ? *value : 0}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!value || property < 0 || property > 8)
        return kBadArgument;
    sim.properties[property] = *value;
    return 0;
}

int ZUGetProperty(int handle, int property, int* value)
{
    PELL_ENTER("ZUGetProperty", Args({handle, property}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!value || property < 0 || property > 8)
        return kBadArgument;
    *value = sim.properties[property];
    return 0;
}

int ZUGetDevInfo(int handle, PellDeviceInfo* info)
{
    PELL_ENTER("ZUGetDevInfo", Args({handle}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!info)
        return kBadArgument;
    // Only four bytes are written, with no terminator, and reserved is left as the caller filled
    // it.
    std::memcpy(info->maker, "Pell", 4);
    info->serial = sim.serial;
    std::snprintf(info->name, sizeof info->name, "Handheld %d", sim.modelCode);
    info->modelCode = sim.modelCode;
    return 0;
}

int ZUGetButtonStatus(int handle, int* scanComplete, int* held)
{
    PELL_ENTER("ZUGetButtonStatus", Args({handle}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!scanComplete || !held)
        return kBadArgument;
    // Each poll reads the trigger first, so its states queue behind any states a test has already
    // queued.
    sim.ReadTrigger();
    // An empty queue reports 0 for both outputs.
    ButtonState state;
    if (!sim.buttons.empty()) {
        state = std::move(sim.buttons.front());
        sim.buttons.pop_front();
    }
    // A new press or scan replaces whatever the last one took: one the program let pass is not read later.
    if (state.takesSamples) {
        sim.hasTaken = true;
        sim.taken = std::move(state.samples);
    }
    *scanComplete = state.scanComplete;
    *held = state.held;
    return 0;
}

int ZUDoMeasurement(int handle)
{
    PELL_ENTER("ZUDoMeasurement", Args({handle}))
    if (const int rc = sim.Check(handle))
        return rc;
    // Samples taken by a trigger press or scan come before queued sets; with neither, the
    // measurement succeeds with no samples.
    sim.samples.clear();
    if (sim.hasTaken) {
        sim.samples = std::move(sim.taken);
        sim.taken.clear();
        sim.hasTaken = false;
    } else if (!sim.sampleSets.empty()) {
        sim.samples = sim.sampleSets.front();
        sim.sampleSets.pop_front();
    }
    return 0;
}

int ZUGetNumSamples(int handle)
{
    PELL_ENTER("ZUGetNumSamples", Args({handle}))
    if (sim.Check(handle))
        return 0;
    return static_cast<int>(sim.samples.size());
}

int ZUGetPreRadianceFactor(int handle, int sample, float* block)
{
    PELL_ENTER("ZUGetPreRadianceFactor", Args({handle, sample}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!block || sample < 0 || sample >= static_cast<int>(sim.samples.size()))
        return kBadArgument;
    simprint::MakeBlock(sim.samples[static_cast<size_t>(sample)], block);
    return 0;
}

int ZUGetColor(int handle, int sample, float xyz[3])
{
    PELL_ENTER("ZUGetColor", Args({handle, sample}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!xyz || sample < 0 || sample >= static_cast<int>(sim.samples.size()))
        return kBadArgument;
    float reflectance[simprint::kBandCount];
    simprint::Reflectance(sim.samples[static_cast<size_t>(sample)], false, reflectance);
    CalColorRecord rec{};
    rec.type = 2; // XYZ, D50, 2 degree
    rec.observer = 0;
    rec.illuminant = 2;
    if (SpectrumToColor(reflectance, simprint::kBandCount, &rec) != 0)
        return kBadArgument;
    std::copy_n(rec.values, 3, xyz);
    return 0;
}

int ZUGetUserIlluminant(int handle, float values[PELL_ILLUMINANT_SIZE])
{
    PELL_ENTER("ZUGetUserIlluminant", Args({handle}))
    if (const int rc = sim.Check(handle))
        return rc;
    if (!values)
        return kBadArgument;
    if (sim.ownIlluminant) {
        std::copy_n(sim.illuminant, PELL_ILLUMINANT_SIZE, values);
        return 0;
    }
    // The default is recomputed on each call rather than cached.
    return DefaultIlluminant(values) ? 0 : kBadArgument;
}

int ZUCloseDevice(int handle)
{
    PELL_ENTER("ZUCloseDevice", Args({handle}))
    if (handle != kHandle || !sim.open)
        return kBadHandle;
    sim.open = false;
    return 0;
}

void PellSim_Reset(void)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.Defaults();
}

void PellSim_SetPresent(int present)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    // Marking the device absent leaves open as it was, so an open handle keeps working until
    // PellSim_Unplug.
    sim.present = present != 0;
    if (sim.present)
        sim.unplugged = false;
}

void PellSim_SetModelCode(int code)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.modelCode = code;
}

void PellSim_SetSerial(int serial)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.serial = serial;
}

void PellSim_QueueButton(int scanComplete, int held)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.buttons.push_back({scanComplete, held, false, {}});
}

void PellSim_QueueSamples(const float* inks, int count)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    std::vector<simprint::Inks> set;
    // A null pointer or a count of 0 or less still queues an empty set, which one measurement then
    // consumes as zero samples.
    for (int i = 0; inks && i < count; ++i)
        set.push_back({inks[4 * i], inks[4 * i + 1], inks[4 * i + 2], inks[4 * i + 3]});
    sim.sampleSets.push_back(set);
}

void PellSim_SetUserIlluminant(const float* values)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.ownIlluminant = values != nullptr;
    if (values)
        std::copy_n(values, PELL_ILLUMINANT_SIZE, sim.illuminant);
}

void PellSim_Unplug(void)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.unplugged = true;
}

void PellSim_FailNext(const char* function, int code)
{
    PellSim_FailAfter(function, 0, code);
}

void PellSim_FailAfter(const char* function, int passingCalls, int code)
{
    if (!function)
        return;
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    // A negative count acts as 0, and a second call for the same name replaces the pending fault.
    sim.failNext[function] = {std::max(0, passingCalls), code};
}

const char* PellSim_CallLog(void)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.logText.clear();
    for (const std::string& line : sim.log)
        sim.logText += line + "\n";
    return sim.logText.c_str();
}

void PellSim_ClearCallLog(void)
{
    Sim& sim = S();
    std::lock_guard<std::mutex> lk(sim.m);
    sim.log.clear();
}

} // extern "C"
