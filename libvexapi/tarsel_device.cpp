/*
 * Drives a Lumet-protocol instrument through a CLibZUCom transport. Each request is a single-kind
 * command packet, sent after flushing stale replies and answered by one or more response reports,
 * and each report's status byte is mapped to a library error code. cTarselDevice layers
 * remote-mode switching, identity, memory-block access and numbered-record access on three
 * blocking exchange helpers. Switching remote mode on caches the info, factory and calibration
 * blocks, the rank table, the range setting and the selected user calibration in the object; later
 * calls such as GetDeviceID read that cache. Failures are pushed onto a bounded error history
 * before a call-specific code is returned, so one failure usually leaves several entries,
 * innermost first.
 */
#include "tarsel_device.h"

#include "byte_order.h"
#include "libzucom.h"
#include "lumet_protocol.h"
#include "vexapi_codes.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace vexapi {

namespace {

// Error codes for ExchangeWith, indexed by failure: 0 not open, 1 send failed, 2 receive failed, 3
// a reply of other than one report; the order must match the indices ExchangeWith uses.
constexpr int kExchangeCodes[4] = {ExchangeCode::kNotOpen, ExchangeCode::kSendFailed, ExchangeCode::kReceiveFailed,
                                   ExchangeCode::kNotOneReport};
// The same four failures with ExchangeFlushBoth's own codes, so a caller can tell which helper
// failed.
constexpr int kFlushBothCodes[4] = {ExchangeFlushBothCode::kNotOpen, ExchangeFlushBothCode::kSendFailed,
                                    ExchangeFlushBothCode::kReceiveFailed, ExchangeFlushBothCode::kNotOneReport};

// One staging buffer for every block transfer of the library: header plus the largest block.
std::uint8_t g_staging[lumet::kBlockHeaderSize + lumet::kFactoryBlockSize];

// Builds a one-report command. The payload is copied into a zeroed 60-byte area; callers here pass
// at most four bytes. An empty list leaves the packet without a payload, as for the firmware
// query.
CmdPacket SingleCommand(std::uint8_t command, std::initializer_list<std::uint8_t> payload)
{
    CmdPacket packet(command, lumet::kKindSingle, 0);
    std::uint8_t bytes[60] = {};
    std::size_t n = 0;
    for (std::uint8_t b : payload)
        bytes[n++] = b;
    if (n)
        packet.SetPayload(bytes, n);
    return packet;
}

// Byte count a read or write of a memory block must carry exactly. Block 2 has no fixed size and
// gets -1, so the length check accepts any length from 1 to kBlock2MaxSize for it.
int FixedBlockSize(int block)
{
    switch (block) {
    case 0: return lumet::kInfoBlockSize;
    case 1: return lumet::kFactoryBlockSize;
    case 3: return lumet::kCalibrationBlockSize;
    default: return -1;
    }
}

}  // namespace

// Reads each nibble as one decimal digit, most significant first: 0x1234 gives 1234, and a single
// byte 0x12 gives 12 because its upper nibbles are zero.
int BcdToDecimal(std::uint16_t v)
{
    return ((v >> 12) & 0xF) * 1000 + ((v >> 8) & 0xF) * 100 + ((v >> 4) & 0xF) * 10 + (v & 0xF);
}

// Starts closed, with zeroed blocks and target, every error slot marked empty, and no user
// calibration selected.
cTarselDevice::cTarselDevice(CLibZUCom* lib) : lib_(lib)
{
    std::memset(&blocks, 0, sizeof blocks);
    std::fill(std::begin(errors_), std::end(errors_), kEmptyErrorSlot);
    std::memset(&target_, 0, sizeof target_);
    SetUserCalibrationNone();
}

// The "no calibration" state: number 0 and every factor 1.0f. Number and factors are always reset
// together.
void cTarselDevice::SetUserCalibrationNone()
{
    userCalibrationNumber_ = 0;
    std::memset(&userCalibration_, 0, sizeof userCalibration_);
    std::fill(std::begin(userCalibration_.values), std::end(userCalibration_.values), 1.0f);
}

// Refuses a second open without touching the transport. On success it copies exactly 32
// serial-number units, so a shorter string from the library must be padded to that length; without
// a serial, serial_ stays all zero.
bool cTarselDevice::Open()
{
    if (opened_)
        return false;
    if (lib_->EnumDevice(&transport_) != 0) {
        transport_ = nullptr;
        opened_ = 0;
        return false;
    }
    std::fill(std::begin(serial_), std::end(serial_), u'\0');
    if (const char16_t* serial = lib_->GetSerialNumber(transport_))
        std::copy(serial, serial + 32, serial_);
    opened_ = 1;
    return true;
}

// Clears the handle and open flag whatever CloseDevice reports, so the object can be opened again
// even after a failed close.
bool cTarselDevice::Close()
{
    const int status = lib_->CloseDevice(transport_);
    transport_ = nullptr;
    opened_ = 0;
    return status == 0;
}

// Statuses 1 and 17 both count as success. Status 4 is the instrument's refusal (out-of-range or
// absent record, broken sequence) and 15 an unknown command; any unlisted status becomes kOther.
int cTarselDevice::StatusToError(int status)
{
    switch (status) {
    case 1:
    case 17: return 0;
    case 2: return StatusCode::kStatus2;
    case 3: return StatusCode::kStatus3;
    case 4: return StatusCode::kStatus4;
    case 6: return StatusCode::kStatus6;
    case 15: return StatusCode::kStatus15;
    default: return StatusCode::kOther;
    }
}

// Shared core of Exchange and ExchangeFlushBoth. The command buffer is flushed before sending so a
// leftover reply from an earlier request is not read as this one's. A reply of several reports is
// rejected here; ExchangeMulti and ExchangeBytes handle those. The response is copied out even
// when its status is an error, so callers can still read its payload.
int cTarselDevice::ExchangeWith(const CmdPacket& command, ResPacket* response, bool flushData, const int codes[4])
{
    if (!opened_)
        return codes[0];
    if (flushData)
        lib_->FlushDataBuffer(transport_);
    lib_->FlushCmdBuffer(transport_);
    if (!command.Send(*this))
        return codes[1];
    ResponseList list;
    if (!ReceiveResponses(&list, *this))
        return codes[2];
    if (list.size() != 1)
        return codes[3];
    if (response)
        *response = list.front();
    return StatusToError(list.front().Status());
}

// Single-report exchange that leaves any queued data-interface reports in place.
int cTarselDevice::Exchange(const CmdPacket& command, ResPacket* response)
{
    return ExchangeWith(command, response, false, kExchangeCodes);
}

// Like Exchange, but it also empties the data interface first, dropping any data set still queued
// there.
int cTarselDevice::ExchangeFlushBoth(const CmdPacket& command, ResPacket* response)
{
    return ExchangeWith(command, response, true, kFlushBothCodes);
}

// Multi-report exchange. It stops at the first report whose status is not success, pushes that
// report's mapped code and returns kErrorStatus. A null list is reported as a receive failure, but
// only after the command has already been sent.
int cTarselDevice::ExchangeMulti(const CmdPacket& command, ResponseList* responses)
{
    if (!opened_)
        return ExchangeMultiCode::kNotOpen;
    lib_->FlushCmdBuffer(transport_);
    if (!command.Send(*this))
        return ExchangeMultiCode::kSendFailed;
    if (!responses || !ReceiveResponses(responses, *this))
        return ExchangeMultiCode::kReceiveFailed;
    for (const ResPacket& r : *responses) {
        const int code = StatusToError(r.Status());
        if (code != 0) {
            PushError(code);
            return ExchangeMultiCode::kErrorStatus;
        }
    }
    return 0;
}

// Gathers the payloads of a multi-report reply into buffer, 60 bytes per report and less for the
// last one. For a 1704-byte stored record that is 28 full reports plus 24 bytes from a 29th.
// Reports beyond length are ignored in the loop but then fail the report-count check.
int cTarselDevice::ExchangeBytes(const CmdPacket& command, std::uint8_t* buffer, int length)
{
    if (!opened_)
        return ExchangeBytesCode::kNotOpen;
    lib_->FlushCmdBuffer(transport_);
    if (!command.Send(*this))
        return ExchangeBytesCode::kSendFailed;
    ResponseList list;
    if (!ReceiveResponses(&list, *this))
        return ExchangeBytesCode::kReceiveFailed;
    int collected = 0;
    for (const ResPacket& r : list) {
        if (collected >= length)
            break;
        const int code = StatusToError(r.Status());
        if (code != 0) {
            PushError(code);
            return ExchangeBytesCode::kErrorStatus;
        }
        const int take = std::min(60, length - collected);
        std::memcpy(buffer + collected, r.Payload(), static_cast<std::size_t>(take));
        collected += take;
    }
    // A reply of another length than the command asks for is not the record asked for, even when it
    // holds enough bytes.
    if (collected != length || list.size() != ReportsFor(static_cast<std::size_t>(std::max(length, 0))))
        return ExchangeBytesCode::kShort;
    return 0;
}

// Converts one raw data-interface report into the host record layout: sample format, packet kind,
// sequence in host order, then 60 payload bytes. count receives the byte count the transport
// reports, and the record is filled even when that count is short.
int cTarselDevice::ReadDataReport(HostDataRecord* record, int size, unsigned* count, int timeoutMs)
{
    if (!record)
        return DataReportCode::kNullRecord;
    if (size != static_cast<int>(sizeof record->bytes))
        return DataReportCode::kBadSize;
    std::uint8_t report[65] = {};
    unsigned read = 0;
    if (lib_->ReadData(transport_, report, &read, timeoutMs) != 0)
        return DataReportCode::kReadFailed;
    if (count)
        *count = read;
    std::uint8_t* out = record->bytes;
    // Report byte 0 is skipped; bytes 1 and 2 go through unchanged.
    out[0] = report[1];
    out[1] = report[2];
    const std::uint16_t sequence = GetBe16(report + 3);
    std::memcpy(out + 2, &sequence, 2);
    std::memcpy(out + 4, report + 5, 60);
    // Formats 0 and 1 carry thirty 16-bit big-endian values and format 2 carries fifteen 32-bit
    // ones; each is swapped to host order in place. Any other format is left as it arrived.
    if (report[1] == 0 || report[1] == 1) {
        for (int i = 0; i < 30; ++i)
            Reverse2(out + 4 + 2 * i);
    } else if (report[1] == 2) {
        for (int i = 0; i < 15; ++i)
            Reverse4(out + 4 + 4 * i);
    }
    return 0;
}

// ---- error history ----

void cTarselDevice::ClearErrors()
{
    // Also resets resultFlag_, so a cleared history starts a fresh call sequence.
    std::fill(std::begin(errors_), std::end(errors_), kEmptyErrorSlot);
    errorCount_ = 0;
    resultFlag_ = 0;
}

// Once kHistorySize codes are held, further codes are dropped: the oldest failures survive, not
// the newest.
void cTarselDevice::PushError(int code)
{
    if (errorCount_ < kHistorySize)
        errors_[errorCount_++] = code;
}

// Copies every slot, so unused ones arrive as kEmptyErrorSlot and count tells how many are real.
void cTarselDevice::GetPrevError(VexErrorHistory* out) const
{
    std::copy(std::begin(errors_), std::end(errors_), out->codes);
    out->count = errorCount_;
}

// ---- remote mode and identity ----

int cTarselDevice::RemoteMode(int direction, int* mode)
{
    // direction 1 reads the mode into *mode; any other value writes *mode, which must be 0 or 1.
    if (!mode)
        return RemoteCode::kNullMode;
    ResPacket response;
    if (direction == 1) {
        const int code = Exchange(SingleCommand(lumet::kCmdRemoteMode, {0}), &response);
        if (code != 0) {
            PushError(code);
            return RemoteCode::kGetFailed;
        }
        *mode = response.Payload()[1];
        return 0;
    }
    if (*mode != 0 && *mode != 1)
        return RemoteCode::kBadMode;
    const int code =
        Exchange(SingleCommand(lumet::kCmdRemoteMode, {1, static_cast<std::uint8_t>(*mode)}), &response);
    if (code != 0) {
        PushError(code);
        return RemoteCode::kSetFailed;
    }
    // Switching remote off needs nothing more. Switching on resets the measurement state and
    // refreshes every cached table below, in this order.
    if (*mode == 0)
        return 0;

    irrad_ = OperationIrrad();
    calibrate_ = OperationCalibrate();
    raw_.Reset();
    int result = 0;
    // Type 0 reads the info, factory and calibration blocks.
    const int blocksCode = ReadFactoryBlocks(0);
    if (blocksCode != 0) {
        PushError(blocksCode);
        result = RemoteCode::kBlocksFailed;
    }
    if (result == 0) {
        const int rankCode = ReadRankTable();
        if (rankCode != 0) {
            PushError(rankCode);
            result = RemoteCode::kRankFailed;
        }
    }
    if (result == 0) {
        // Range and user-calibration failures return at once and leave the instrument in remote
        // mode, unlike block and rank failures.
        MeasSettingRecord setting{};
        const int settingCode = MeasSetting(0, 4, &setting);
        if (settingCode != 0) {
            PushError(settingCode);
            return RemoteCode::kRangeFailed;
        }
        rangeSetting_ = setting.range;
        const int calibrationCode = LoadUserCalibration();
        if (calibrationCode != 0) {
            PushError(calibrationCode);
            return RemoteCode::kUserCalibrationFailed;
        }
    }
    // When blocks or rank table could not be read, remote mode is switched off again so the
    // instrument is not left remote with an incomplete cache; the blocks or rank code is still
    // returned when that succeeds.
    if (result == RemoteCode::kBlocksFailed || result == RemoteCode::kRankFailed) {
        const int offCode = Exchange(SingleCommand(lumet::kCmdRemoteMode, {1, 0}), &response);
        if (offCode != 0) {
            PushError(offCode);
            return RemoteCode::kSwitchOffFailed;
        }
    }
    return result;
}

// Costs one exchange per call; every public accessor below that checks remote mode pays it.
bool cTarselDevice::IsRemote()
{
    int mode = 0;
    return RemoteMode(1, &mode) == 0 && mode == 1;
}

// Reads three groups of four BCD bytes at payload offsets 0, 4 and 8. The last two bytes of a
// group form one number: 0x12 0x05 gives 1205.
int cTarselDevice::GetFirmwareVersion(int versions[3][3])
{
    if (!versions)
        return FirmwareCode::kNull;
    ResPacket response;
    const int code = Exchange(SingleCommand(lumet::kCmdFirmwareVersion, {}), &response);
    if (code != 0) {
        PushError(code);
        return FirmwareCode::kExchangeFailed;
    }
    const std::uint8_t* p = response.Payload();
    for (int g = 0; g < 3; ++g) {
        const std::uint8_t* b = p + 4 * g;
        versions[g][0] = BcdToDecimal(b[0]);
        versions[g][1] = BcdToDecimal(b[1]);
        versions[g][2] = BcdToDecimal(b[2]) * 100 + BcdToDecimal(b[3]);
    }
    return 0;
}

// Compares against the main firmware group only. True when its major is greater, its minor is
// greater at equal major, or its build is at least build at equal major and minor. An unreadable
// version compares as 0.0.0.
bool cTarselDevice::FirmwareAtLeast(int major, int minor, int build)
{
    int v[3][3] = {};
    if (GetFirmwareVersion(v) != 0)
        std::memset(v, 0, sizeof v);
    const int m = v[0][0], n = v[0][1], b = v[0][2];
    return major < m || (major == m && minor < n) || (major == m && minor == n && b >= build);
}

// Works from the info block cached when remote mode was switched on; only the firmware versions
// are read live. The record is zeroed before the magic check, so kNoMagic leaves it all zero.
int cTarselDevice::GetDeviceID(VexDeviceID* id)
{
    if (!id)
        return DeviceIdCode::kNullRecord;
    if (!IsRemote())
        return DeviceIdCode::kNotRemote;
    std::memset(id, 0, sizeof *id);
    if (std::memcmp(blocks.info + lumet::kInfoMagicOffset, lumet::kInfoMagic, 4) != 0)
        return DeviceIdCode::kNoMagic;
    const std::uint8_t* info = blocks.info;
    std::memcpy(id->model, info, 4);
    id->modelByte = info[12];
    // Two BCD words give the serial number: 0x0012 and 0x3456 give 12 x 10000 + 3456 = 123456.
    id->serialNumber = BcdToDecimal(GetBe16(info + 8)) * 10000 + BcdToDecimal(GetBe16(info + 10));
    int v[3][3] = {};
    const int firmwareCode = GetFirmwareVersion(v);
    // A firmware failure is recorded but not returned: the ID is delivered with zero versions.
    if (firmwareCode != 0) {
        PushError(firmwareCode);
        std::memset(v, 0, sizeof v);
    }
    std::copy(v[0], v[0] + 3, id->mainFirmware);
    std::copy(v[1], v[1] + 3, id->secondFirmware);
    std::copy(v[2], v[2] + 3, id->thirdFirmware);
    std::uint16_t value16 = 0;
    std::memcpy(&value16, info + 16, 2);  // already in host order
    id->infoValue16 = value16;
    id->infoValue18 = info[18];
    id->infoValue19 = info[19];
    // Device type in BCD at bytes 6-7: a Lumet's 0x01 0x00 gives 100.
    id->deviceType = BcdToDecimal(info[6]) * 100 + BcdToDecimal(info[7]);
    return 0;
}

// ---- blocks ----

int cTarselDevice::ReadFactoryBlocks(int type)
{
    // Type 0 reads all three blocks, 1 the info and factory blocks, 2 only the calibration block.
    // The first failure stops the rest, so earlier blocks may already be refreshed.
    if (type < 0 || type > 2)
        return FactoryBlocksCode::kBadType;
    if (type == 0 || type == 1) {
        VexMemoryRequest info{0, 0, lumet::kInfoBlockSize, blocks.info};
        const int infoCode = AccessFactoryMemory(&info);
        if (infoCode != 0) {
            PushError(infoCode);
            return FactoryBlocksCode::kInfoFailed;
        }
        VexMemoryRequest factory{0, 1, lumet::kFactoryBlockSize, blocks.factory};
        const int factoryCode = AccessFactoryMemory(&factory);
        if (factoryCode != 0) {
            PushError(factoryCode);
            return FactoryBlocksCode::kFactoryFailed;
        }
    }
    if (type == 0 || type == 2) {
        VexMemoryRequest calibration{0, 3, lumet::kCalibrationBlockSize, blocks.calibration};
        const int calibrationCode = AccessFactoryMemory(&calibration);
        if (calibrationCode != 0) {
            PushError(calibrationCode);
            return FactoryBlocksCode::kCalibrationFailed;
        }
    }
    return 0;
}

// Operations 0 and 2 read, 1 writes, and 3 and 4 send only {operation, block} with no data. Each
// path validates first and then leaves any transfer to the file-level staging buffer, so two block
// transfers must never overlap, even on different device objects.
int cTarselDevice::AccessFactoryMemory(VexMemoryRequest* request)
{
    if (!request)
        return MemoryCode::kNullRecord;
    const int op = request->operation;
    const int block = request->block;
    if (op < 0 || op > 4)
        return MemoryCode::kBadOperation;
    const bool transfer = op <= 2;
    if (transfer && !request->buffer)
        return MemoryCode::kNullRecord;

    // One check of the whole request for every operation, before any I/O; the caller's length must fit
    // the block, since it drives the transfer through the shared staging buffer.
    const auto requestValid = [&]() {
        // Block numbers 0 to 3 are the only ones the instrument knows.
        if (block < 0 || block > 3) {
            PushError(MemoryCheckCode::kBadBlock);
            return false;
        }
        if (transfer) {
            const int fixed = FixedBlockSize(block);
            const bool fits = fixed > 0 ? request->length == fixed
                                        : request->length >= 1 && request->length <= lumet::kBlock2MaxSize;
            if (!fits) {
                PushError(MemoryCheckCode::kBadLength);
                return false;
            }
        }
        return true;
    };

    // Command-only operations still require a valid block and, when there is no transfer, skip the
    // length check.
    if (op == 3 || op == 4) {
        if (!requestValid())
            return MemoryCode::kBadCommandRequest;
        const int code = Exchange(SingleCommand(lumet::kCmdMemoryBlock, {static_cast<std::uint8_t>(op),
                                                                         static_cast<std::uint8_t>(block)}),
                                  nullptr);
        if (code != 0) {
            PushError(code);
            return MemoryCode::kCommandFailed;
        }
        return 0;
    }

    const int length = request->length;
    // A write goes as one data sequence: a 4-byte header {1, block, 0, 0}, then the block
    // converted to wire order, length + 4 bytes in all.
    if (op == 1) {
        if (!requestValid())
            return MemoryCode::kBadWriteRequest;
        g_staging[0] = 1;
        g_staging[1] = static_cast<std::uint8_t>(block);
        g_staging[2] = 0;
        g_staging[3] = 0;
        const auto* source = static_cast<const std::uint8_t*>(request->buffer);
        // Blocks 0 and 1 are the only ones with a write converter; block 3 passes validation but
        // is refused here before anything is sent.
        if (block == 0)
            ConvertDeviceInfoBlock(source, g_staging + lumet::kBlockHeaderSize);
        else if (block == 1)
            ConvertFactoryBlock(source, g_staging + lumet::kBlockHeaderSize);
        else
            return MemoryCode::kNoWriteConverter;
        if (!SendCommandData(lumet::kCmdMemoryBlock, g_staging, static_cast<std::size_t>(length) + 4, *this))
            return MemoryCode::kWriteSendFailed;
        // The single status report is read only after this pause, not through the exchange
        // helpers, since the data was sent without a command packet of its own.
        Pause(1);
        ResPacket response;
        if (!response.Receive(*this))
            return MemoryCode::kWriteNoResponse;
        const int code = StatusToError(response.Status());
        if (code != 0) {
            PushError(code);
            return MemoryCode::kWriteStatus;
        }
        return 0;
    }

    // Operations 0 and 2: read.
    if (!requestValid())
        return MemoryCode::kBadReadRequest;
    // The request names operation and block only, so the instrument answers the whole block: block 2, whose
    // caller's length cannot travel, at its largest size (it has no converter, so the caller gets none of it).
    const int answered = block == 2 ? lumet::kBlock2MaxSize : length;
    // The 4-byte echo header is received into the staging buffer together with the data;
    // ExchangeBytes then rejects any reply whose total is not exactly answered + 4 bytes.
    const int code = ExchangeBytes(SingleCommand(lumet::kCmdMemoryBlock, {static_cast<std::uint8_t>(op),
                                                                          static_cast<std::uint8_t>(block)}),
                                   g_staging, answered + lumet::kBlockHeaderSize);
    if (code != 0) {
        PushError(code);
        return MemoryCode::kReadFailed;
    }
    auto* target = static_cast<std::uint8_t*>(request->buffer);
    const std::uint8_t* data = g_staging + lumet::kBlockHeaderSize;
    // Conversion runs from the staging buffer into the caller's buffer. For block 2 the whole
    // exchange has still taken place before kNoReadConverter is returned.
    switch (block) {
    case 0: ConvertDeviceInfoBlock(data, target); return 0;
    case 1: ConvertFactoryBlock(data, target); return 0;
    case 3: ConvertCalibrationBlock(data, target); return 0;
    default: return MemoryCode::kNoReadConverter;
    }
}

// ---- records ----

int cTarselDevice::SingleExchange(std::uint8_t command, std::initializer_list<std::uint8_t> payload,
                                  ResPacket* response)
{
    return Exchange(SingleCommand(command, payload), response);
}

// Reads a record addressed as {read, 0, number high, number low}, so numbers above 255 travel too:
// 300 becomes 0x01 0x2C. The exchange code is pushed and the caller's failure code returned.
int cTarselDevice::ReadNumberedRecord(std::uint8_t command, int number, std::uint8_t* bytes, int length, int failure)
{
    const int code = ExchangeBytes(SingleCommand(command, {lumet::kRecordRead, 0, static_cast<std::uint8_t>(number >> 8),
                                                          static_cast<std::uint8_t>(number)}),
                                   bytes, length);
    if (code == 0)
        return 0;
    PushError(code);
    return failure;
}

// Rank records take an 8-bit number in the form {operation, number, 0}; every other record command
// takes the 16-bit big-endian number behind a zero byte.
int cTarselDevice::SendRecordRequest(std::uint8_t command, std::uint8_t operation, int number, ResPacket* response)
{
    if (command == lumet::kCmdRankRecord)
        return Exchange(SingleCommand(command, {operation, static_cast<std::uint8_t>(number), 0}), response);
    return Exchange(SingleCommand(command, {operation, 0, static_cast<std::uint8_t>(number >> 8),
                                            static_cast<std::uint8_t>(number)}),
                    response);
}

// Presence is payload byte 4 of the query reply. Callers treat 0 as absent, and ReadRankTable also
// requires 1 as present.
int cTarselDevice::QueryRecordPresence(std::uint8_t command, int number, int* presence, int failure)
{
    ResPacket response;
    const int code = SendRecordRequest(command, lumet::kRecordQuery, number, &response);
    if (code != 0) {
        PushError(code);
        return failure;
    }
    *presence = response.Payload()[4];
    return 0;
}

// A query for record 0 of the stored-measurement command answers the count in payload bytes 2-3,
// big-endian.
int cTarselDevice::ReadStoredCount(int* count)
{
    ResPacket response;
    const int code = SendRecordRequest(lumet::kCmdStoredRecord, lumet::kRecordQuery, 0, &response);
    if (code != 0) {
        PushError(code);
        return StoredCode::kCountFailed;
    }
    const int n = GetBe16(response.Payload() + 2);
    // Records are numbered 1..100; a larger count cannot be read back.
    if (n > lumet::kStoredRecordMax)
        return StoredCode::kCountFailed;
    *count = n;
    return 0;
}

int cTarselDevice::ReadStoredRecord(int number, DeviceStoredRecord* record)
{
    return ReadNumberedRecord(lumet::kCmdStoredRecord, number, record->bytes, lumet::kStoredRecordSize, StoredCode::kReadFailed);
}

// Rebuilds the cache from record 1 to count. It is cleared first, so a failure partway leaves only
// the records read before it.
int cTarselDevice::LoadStoredData()
{
    measData_.Clear();
    int count = 0;
    const int countCode = ReadStoredCount(&count);
    if (countCode != 0) {
        PushError(countCode);
        return StoredCode::kLoadReadFailed;
    }
    for (int number = 1; number <= count; ++number) {
        DeviceStoredRecord wire;
        const int readCode = ReadStoredRecord(number, &wire);
        if (readCode != 0) {
            PushError(readCode);
            return StoredCode::kLoadReadFailed;
        }
        VexStoredMeasurement record;
        StoredFromDevice(wire, &record);
        const int addCode = measData_.AddData(&record);
        if (addCode != 0) {
            // Cache codes are offset by Offset::kMeasData so they do not collide with device codes
            // in the history.
            PushError(addCode + Offset::kMeasData);
            return StoredCode::kLoadAddFailed;
        }
    }
    return 0;
}

int cTarselDevice::GetDeviceStoredDataNum(int* count)
{
    if (!count)
        return StoredNumCode::kNullCount;
    if (!IsRemote())
        return StoredNumCode::kNotRemote;
    const int code = ReadStoredCount(count);
    if (code != 0) {
        PushError(code);
        return StoredNumCode::kCountFailed;
    }
    return 0;
}

// capacity is checked against the device count before anything is copied. The cache is reloaded
// only when its size differs from the count, so a device whose records changed without changing in
// number is answered from the old cache.
int cTarselDevice::GetDeviceStoredData(VexStoredMeasurement* records, int kind, int capacity)
{
    if (!records)
        return StoredDataCode::kNullArray;
    if (!IsRemote())
        return StoredDataCode::kNotRemote;
    int count = 0;
    const int countCode = ReadStoredCount(&count);
    if (countCode != 0) {
        PushError(countCode);
        return StoredDataCode::kCountFailed;
    }
    if (count == 0)
        return StoredDataCode::kNothingStored;
    if (capacity < count)
        return StoredDataCode::kCapacity;
    if (measData_.GetCount() != count) {
        const int loadCode = LoadStoredData();
        if (loadCode != 0) {
            PushError(loadCode);
            return StoredDataCode::kReloadFailed;
        }
    }
    for (int i = 0; i < count; ++i) {
        VexStoredMeasurement cached;
        const int getCode = measData_.GetData(&cached, i);
        if (getCode != 0) {
            PushError(getCode + Offset::kMeasData);
            return StoredDataCode::kCacheReadFailed;
        }
        VexStoredMeasurement& element = records[i];
        // Date, observer and the three values are copied for every kind before the values array is
        // decided.
        element.date = cached.date;
        element.observer = cached.observer;
        element.value1 = cached.value1;
        element.value2 = cached.value2;
        element.value3 = cached.value3;
        // Kind 8 takes the stored record as it is. Any other kind replaces values with a colour
        // calculation from the stored spectrum under the record's observer and the current
        // illuminance unit.
        if (kind == 8) {
            element = cached;
            continue;
        }
        const int setCode = color_.SetSpectrum(cached.values);
        if (setCode != 0) {
            PushError(setCode + Offset::kColour);
            return StoredDataCode::kSpectrumRefused;
        }
        // Warnings (1-3) count as done here.
        const int colourCode = color_.Calculate(element.values, kind, cached.observer, illuminanceUnit_);
        if (colourCode > 3) {
            PushError(colourCode + Offset::kColour);
            return StoredDataCode::kColourFailed;
        }
    }
    return 0;
}

int cTarselDevice::QueryUserCalibrationRecord(int number, int* presence)
{
    return QueryRecordPresence(lumet::kCmdUserCalibrationRecord, number, presence, UserCalibrationCode::kQueryExchange);
}

int cTarselDevice::ReadUserCalibrationRecord(int number, DeviceSpectralRecord* record)
{
    return ReadNumberedRecord(lumet::kCmdUserCalibrationRecord, number, record->bytes, lumet::kSpectralRecordSize, UserCalibrationCode::kReadExchange);
}

// Numbers run 1 to kUserCalibrationRecordMax. An absent record is found with a query, so it is
// reported as kAbsent and never read.
int cTarselDevice::GetUserCalibrationData(int number, VexUserCalibrationData* record)
{
    if (!record)
        return UserCalibrationCode::kNullRecord;
    if (!IsRemote())
        return UserCalibrationCode::kNotRemote;
    if (number < 1 || number > lumet::kUserCalibrationRecordMax)
        return UserCalibrationCode::kNumber;
    int presence = 0;
    const int queryCode = QueryUserCalibrationRecord(number, &presence);
    if (queryCode != 0) {
        PushError(queryCode);
        return UserCalibrationCode::kQueryFailed;
    }
    if (presence == 0)
        return UserCalibrationCode::kAbsent;
    DeviceSpectralRecord wire;
    const int readCode = ReadUserCalibrationRecord(number, &wire);
    if (readCode != 0) {
        PushError(readCode);
        return UserCalibrationCode::kReadFailed;
    }
    SpectralFromDevice(wire, record);
    return 0;
}

// The selected number comes from MeasSetting's userCalibration; 0 means none is selected.
int cTarselDevice::LoadUserCalibration()
{
    // Number and factors change together; on any failure the held calibration is none.
    MeasSettingRecord setting{};
    const int settingCode = MeasSetting(0, 5, &setting);
    if (settingCode != 0) {
        PushError(settingCode);
        SetUserCalibrationNone();
        return UserCalibrationCode::kLoadSettingFailed;
    }
    const int number = setting.userCalibration;
    if (number == 0) {
        SetUserCalibrationNone();
        return 0;
    }
    VexUserCalibrationData loaded;
    const int code = GetUserCalibrationData(number, &loaded);
    if (code != 0) {
        PushError(code);
        SetUserCalibrationNone();
        return UserCalibrationCode::kLoadReadFailed;
    }
    // Assigned only after a complete read, so a failure never leaves the number of one calibration
    // beside the factors of another.
    userCalibration_ = loaded;
    userCalibrationNumber_ = number;
    return 0;
}

int cTarselDevice::QueryRankRecord(int number, int* presence)
{
    return QueryRecordPresence(lumet::kCmdRankRecord, number, presence, RankLoadCode::kQueryExchange);
}

// The read request is {read, number}, two bytes, unlike the three-byte query form
// SendRecordRequest builds for rank records.
int cTarselDevice::ReadRankRecord(int number, DeviceRankRecord* record)
{
    CmdPacket command(lumet::kCmdRankRecord, lumet::kKindSingle, 0);
    const std::uint8_t payload[2] = {lumet::kRecordRead, static_cast<std::uint8_t>(number)};
    command.SetPayload(payload, sizeof payload);
    const int code = ExchangeBytes(command, record->bytes, lumet::kRankRecordSize);
    if (code != 0) {
        PushError(code);
        return RankLoadCode::kReadExchange;
    }
    return 0;
}

// Mirrors device records 1..kEntries into rank_ at index number - 1: present records are read and
// set, absent ones are deleted so stale entries do not survive. A presence other than 0 or 1
// pushes 0 and stops the walk.
int cTarselDevice::ReadRankTable()
{
    for (int number = 1; number <= cRank::kEntries; ++number) {
        int presence = 0;
        const int queryCode = QueryRankRecord(number, &presence);
        if (queryCode != 0) {
            PushError(queryCode);
            return RankLoadCode::kQueryFailed;
        }
        if (presence != 0 && presence != 1) {
            PushError(0);
            return RankLoadCode::kQueryFailed;
        }
        if (presence == 0) {
            const int deleteCode = rank_.Delete(number - 1);
            if (deleteCode != 0) {
                PushError(deleteCode + Offset::kRank);
                return RankLoadCode::kDeleteFailed;
            }
            continue;
        }
        DeviceRankRecord wire;
        const int readCode = ReadRankRecord(number, &wire);
        if (readCode != 0) {
            PushError(readCode);
            return RankLoadCode::kReadFailed;
        }
        VexRankData entry;
        RankFromDevice(wire, &entry);
        const int setCode = rank_.Set(&entry, number - 1);
        if (setCode != 0) {
            PushError(setCode + Offset::kRank);
            return RankLoadCode::kSetFailed;
        }
    }
    return 0;
}

}  // namespace vexapi
