/*
 * Reads the picture size and frame rate out of H.264 sequence parameter sets. ParseSpsUnits splits
 * a buffer into units and sends those of type 7 through ParseSps, which removes the escape bytes
 * and walks the fields bit by bit, then through DeriveSpsValues, which turns the raw fields into
 * pixels and frames per second. The fields have no markers and many vary in length, so even values
 * that are thrown away must be read in exactly this order.
 */
#include "SequenceParameterSet.h"

#include "BitReader.h"
#include "H264VideoFrameParser.h"

#include <algorithm>
#include <array>

namespace zr::player {

namespace {

// Limits of H.264 on counts that drive loops; a larger count is damaged data.
constexpr std::uint32_t kMaxRefFramesInPicOrderCycle = 255;
constexpr std::uint32_t kMaxCpbCount = 32;
constexpr std::uint32_t kMaxChromaFormat = 3;
constexpr std::uint32_t kMaxPicOrderCountType = 2;
// Above this many frames per second the timing fields are taken as misplaced and read again.
constexpr std::uint32_t kMaxPlausibleTickRate = 240;

// Only these profiles carry the chroma, bit depth and scaling fields; for others the default
// chroma_format_idc of 1, which is 4:2:0, stands.
constexpr std::array<std::uint8_t, 9> kHighProfiles = {100, 110, 122, 244, 44, 83, 86, 118, 128};

void SkipScalingList(BitReader& reader, int size)
{
    // Each code is a difference from the last value, wrapped into 0 to 255; 256 is added because %
    // of a negative number is not positive in C++. With last at 8, a delta of -10 gives 254. A
    // result of 0 ends the codes early, so a first delta of -8 means that just one code is read.
    std::int32_t last = 8;
    std::int32_t next = 8;
    for (int j = 0; j < size && next != 0; ++j) {
        const std::int32_t delta = reader.Se();
        next = ((last + delta) % 256 + 256) % 256;
        last = next == 0 ? last : next;
    }
}

bool ReadHrd(BitReader& reader, HrdParameters& hrd)
{
    hrd.cpb_cnt_minus1 = reader.Ue();
    // The field holds the count less one, so 31 is the largest accepted and the loop below reads
    // at most 32 entries.
    if (hrd.cpb_cnt_minus1 >= kMaxCpbCount) {
        return false;
    }
    hrd.bit_rate_scale = static_cast<std::uint8_t>(reader.Read(4));
    hrd.cpb_size_scale = static_cast<std::uint8_t>(reader.Read(4));
    for (std::uint32_t i = 0; i <= hrd.cpb_cnt_minus1; ++i) {
        reader.Ue();
        reader.Ue();
        reader.ReadBit();
    }
    hrd.initial_cpb_removal_delay_length_minus1 = static_cast<std::uint8_t>(reader.Read(5));
    hrd.cpb_removal_delay_length_minus1 = static_cast<std::uint8_t>(reader.Read(5));
    hrd.dpb_output_delay_length_minus1 = static_cast<std::uint8_t>(reader.Read(5));
    hrd.time_offset_length = static_cast<std::uint8_t>(reader.Read(5));
    return !reader.Failed();
}

void ReadTiming(BitReader& reader, VuiParameters& vui)
{
    vui.num_units_in_tick = reader.Read(32);
    vui.time_scale = reader.Read(32);
    // A tick of 1 with a time scale of 90000 gives 90000, above 240, and is read again; 1001 with
    // 60000 gives 59 and is kept.
    if (vui.num_units_in_tick == 0 || vui.time_scale == 0 ||
        vui.time_scale / vui.num_units_in_tick > kMaxPlausibleTickRate) {
        // Some encoders write a 16-bit tick three bytes further on; read it from there.
        reader.Back(64);
        // The second reading ends 72 bits after the start of the timing fields instead of 64 (24 +
        // 16 + 32), so the flag below is also taken from one byte further on.
        reader.Skip(24);
        vui.num_units_in_tick = reader.Read(16);
        vui.time_scale = reader.Read(32);
    }
    vui.fixed_frame_rate_flag = static_cast<std::uint8_t>(reader.ReadBit());
}

// The VUI up to the end of its bitstream restriction; what comes after the timing fields only
// keeps the reader aligned, so a fault there keeps what was read before it.
void ReadVui(BitReader& reader, VuiParameters& vui)
{
    vui.aspect_ratio_info_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.aspect_ratio_info_present_flag != 0) {
        vui.aspect_ratio_idc = static_cast<std::uint8_t>(reader.Read(8));
        if (vui.aspect_ratio_idc == 255) {
            vui.sar_width = reader.Read(16);
            vui.sar_height = reader.Read(16);
        }
    }
    vui.overscan_info_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.overscan_info_present_flag != 0) {
        vui.overscan_appropriate_flag = static_cast<std::uint8_t>(reader.ReadBit());
    }
    vui.video_signal_type_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.video_signal_type_present_flag != 0) {
        vui.video_format = static_cast<std::uint8_t>(reader.Read(3));
        vui.video_full_range_flag = static_cast<std::uint8_t>(reader.ReadBit());
        vui.colour_description_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
        if (vui.colour_description_present_flag != 0) {
            vui.colour_primaries = static_cast<std::uint8_t>(reader.Read(8));
            vui.transfer_characteristics = static_cast<std::uint8_t>(reader.Read(8));
            vui.matrix_coefficients = static_cast<std::uint8_t>(reader.Read(8));
        }
    }
    vui.chroma_loc_info_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.chroma_loc_info_present_flag != 0) {
        vui.chroma_sample_loc_type_top_field = reader.Ue();
        vui.chroma_sample_loc_type_bottom_field = reader.Ue();
    }
    vui.timing_info_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.timing_info_present_flag != 0) {
        ReadTiming(reader, vui);
    }
    // A fault this early makes the timing itself doubtful; with the flag cleared, DeriveSpsValues
    // reports a frame rate of 0. The later returns leave the flag alone, since the timing was
    // complete by then.
    if (reader.Failed() || reader.Overrun()) {
        vui.timing_info_present_flag = 0;
        return;
    }
    vui.nal_hrd_parameters_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.nal_hrd_parameters_present_flag != 0 && !ReadHrd(reader, vui.nal_hrd)) {
        return;
    }
    vui.vcl_hrd_parameters_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.vcl_hrd_parameters_present_flag != 0 && !ReadHrd(reader, vui.vcl_hrd)) {
        return;
    }
    if (vui.nal_hrd_parameters_present_flag != 0 || vui.vcl_hrd_parameters_present_flag != 0) {
        vui.low_delay_hrd_flag = static_cast<std::uint8_t>(reader.ReadBit());
    }
    vui.pic_struct_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    vui.bitstream_restriction_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (vui.bitstream_restriction_flag != 0) {
        reader.ReadBit();
        for (int i = 0; i < 6; ++i) {
            reader.Ue();
        }
    }
}

bool ReadChromaAndScaling(BitReader& reader, SpsRecord& sps)
{
    sps.chroma_format_idc = reader.Ue();
    if (sps.chroma_format_idc > kMaxChromaFormat) {
        return false;
    }
    if (sps.chroma_format_idc == 3) {
        sps.separate_colour_plane_flag = static_cast<std::uint8_t>(reader.ReadBit());
    }
    sps.bit_depth_luma_minus8 = reader.Ue();
    sps.bit_depth_chroma_minus8 = reader.Ue();
    reader.ReadBit();
    sps.seq_scaling_matrix_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (sps.seq_scaling_matrix_present_flag != 0) {
        // 4:4:4 video has four more 8x8 lists. The first six lists have 16 entries and the rest
        // 64; a list whose flag is 0 has no codes to skip. The overrun test ends the loop once the
        // data has run out.
        const int lists = sps.chroma_format_idc == 3 ? 12 : 8;
        for (int i = 0; i < lists && !reader.Overrun(); ++i) {
            if (reader.ReadBit() != 0) {
                SkipScalingList(reader, i < 6 ? 16 : 64);
            }
        }
    }
    return true;
}

// Type 0 has one field, type 1 a list of offsets and type 2 nothing further. A larger type falls
// through both branches and is refused by the last line, as the layout after it would be unknown.
bool ReadPicOrder(BitReader& reader, SpsRecord& sps)
{
    sps.pic_order_cnt_type = reader.Ue();
    if (sps.pic_order_cnt_type == 0) {
        sps.log2_max_pic_order_cnt_lsb_minus4 = reader.Ue();
    } else if (sps.pic_order_cnt_type == 1) {
        reader.ReadBit();
        reader.Se();
        reader.Se();
        sps.num_ref_frames_in_pic_order_cnt_cycle = reader.Ue();
        if (sps.num_ref_frames_in_pic_order_cnt_cycle > kMaxRefFramesInPicOrderCycle) {
            return false;
        }
        for (std::uint32_t i = 0; i < sps.num_ref_frames_in_pic_order_cnt_cycle; ++i) {
            reader.Se();
        }
    }
    return sps.pic_order_cnt_type <= kMaxPicOrderCountType;
}

} // namespace

std::vector<std::uint8_t> UnescapeNalUnit(const std::uint8_t* data, std::size_t length)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(length);
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // zeros counts the zero bytes just before this one. 00 00 03 01 becomes 00 00 01, and the
        // reset after a dropped 03 keeps a second one that follows it: 00 00 03 03 becomes 00 00
        // 03.
        if (zeros >= 2 && data[i] == 3) {
            zeros = 0;
            continue;
        }
        zeros = data[i] == 0 ? zeros + 1 : 0;
        bytes.push_back(data[i]);
    }
    return bytes;
}

bool ParseSps(const std::uint8_t* unit, std::size_t length, SpsRecord& record)
{
    if (unit == nullptr || length == 0) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = UnescapeNalUnit(unit, length);
    BitReader reader(bytes.data(), 0, bytes.size() * 8);
    // Filled locally and copied out only at the end, so a unit refused half way leaves the
    // caller's record as it was.
    SpsRecord sps;
    sps.forbidden_zero_bit = static_cast<std::uint8_t>(reader.Read(1));
    sps.nal_ref_idc = static_cast<std::uint8_t>(reader.Read(2));
    sps.nal_unit_type = static_cast<std::uint8_t>(reader.Read(5));
    if (sps.nal_unit_type != 7) {
        return false;
    }
    sps.profile_idc = static_cast<std::uint8_t>(reader.Read(8));
    sps.constraint_flags = static_cast<std::uint8_t>(reader.Read(8));
    sps.level_idc = static_cast<std::uint8_t>(reader.Read(8));
    sps.seq_parameter_set_id = reader.Ue();
    if (std::find(kHighProfiles.begin(), kHighProfiles.end(), sps.profile_idc) !=
            kHighProfiles.end() &&
        !ReadChromaAndScaling(reader, sps)) {
        return false;
    }
    sps.log2_max_frame_num_minus4 = reader.Ue();
    if (!ReadPicOrder(reader, sps)) {
        return false;
    }
    sps.max_num_ref_frames = reader.Ue();
    reader.ReadBit();
    sps.pic_width_in_mbs_minus1 = reader.Ue();
    sps.pic_height_in_map_units_minus1 = reader.Ue();
    sps.frame_mbs_only_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (sps.frame_mbs_only_flag == 0) {
        sps.mb_adaptive_frame_field_flag = static_cast<std::uint8_t>(reader.ReadBit());
    }
    sps.direct_8x8_inference_flag = static_cast<std::uint8_t>(reader.ReadBit());
    sps.frame_cropping_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (sps.frame_cropping_flag != 0) {
        sps.frame_crop_left_offset = reader.Ue();
        sps.frame_crop_right_offset = reader.Ue();
        sps.frame_crop_top_offset = reader.Ue();
        sps.frame_crop_bottom_offset = reader.Ue();
    }
    // The picture size is complete here, so a fault up to this point refuses the unit, while one
    // inside the VUI read below does not.
    if (reader.Failed() || reader.Overrun()) {
        return false;
    }
    sps.vui_parameters_present_flag = static_cast<std::uint8_t>(reader.ReadBit());
    if (sps.vui_parameters_present_flag != 0) {
        ReadVui(reader, sps.vui);
    }
    record = sps;
    return true;
}

bool DeriveSpsValues(const SpsRecord& record, SpsValues& values)
{
    // Cropping counts in chroma samples horizontally, and vertically also in field pairs when the
    // stream is coded as fields (H.264 7.4.2.1.1).
    const std::uint32_t chromaArrayType =
        record.separate_colour_plane_flag != 0 ? 0 : record.chroma_format_idc;
    const std::uint64_t fieldFactor = record.frame_mbs_only_flag != 0 ? 1 : 2;
    const std::uint64_t cropUnitX = chromaArrayType == 1 || chromaArrayType == 2 ? 2 : 1;
    const std::uint64_t cropUnitY = (chromaArrayType == 1 ? 2 : 1) * fieldFactor;
    // Done in 64 bits because a 32-bit field at its maximum would wrap when 1 is added. For 1080
    // lines coded as frames, 67 gives 68 * 16 = 1088, and a bottom crop of 4 in units of 2 takes
    // off 8. Coded as fields, 33 gives 34 * 16 * 2 = 1088, and a crop of 2 in units of 4 takes off
    // the same 8.
    std::uint64_t width = (static_cast<std::uint64_t>(record.pic_width_in_mbs_minus1) + 1) * 16;
    std::uint64_t height =
        (static_cast<std::uint64_t>(record.pic_height_in_map_units_minus1) + 1) * 16 * fieldFactor;
    if (record.frame_cropping_flag != 0) {
        const std::uint64_t cropX =
            cropUnitX * (static_cast<std::uint64_t>(record.frame_crop_left_offset) +
                         record.frame_crop_right_offset);
        const std::uint64_t cropY =
            cropUnitY * (static_cast<std::uint64_t>(record.frame_crop_top_offset) +
                         record.frame_crop_bottom_offset);
        // Tested before subtracting, since an unsigned difference would wrap to a huge size
        // instead of turning negative.
        if (cropX >= width || cropY >= height) {
            return false;
        }
        width -= cropX;
        height -= cropY;
    }
    if (width > 0xFFFF || height > 0xFFFF) {
        return false;
    }
    std::uint64_t frameRate = 0;
    if (record.vui.timing_info_present_flag != 0 && record.vui.num_units_in_tick != 0) {
        // The time scale counts fields, two to a frame, hence the division by 2. The fraction is
        // cut off: 60000 over 1001 gives 29.97 and so 29, while 50 over 1 gives 25.
        frameRate = static_cast<std::uint64_t>(static_cast<double>(record.vui.time_scale) /
                                               record.vui.num_units_in_tick / 2.0);
    }
    values.width = static_cast<std::uint16_t>(width);
    values.height = static_cast<std::uint16_t>(height);
    values.frameRate = static_cast<std::uint16_t>(std::min<std::uint64_t>(frameRate, 0xFFFF));
    return true;
}

bool ParseSpsUnits(const std::uint8_t* data, std::size_t length, SpsRecord& record,
                   SpsValues& values)
{
    GenericH264VideoFrameParser parser;
    parser.Split(data, length);
    bool found = false;
    for (const H264Unit& unit : parser.Units()) {
        SpsRecord parsed;
        SpsValues derived;
        // The low five bits of the first byte are the unit type, so other units are passed over
        // before any unescaping. Fresh locals for each unit mean that a bad set cannot spoil an
        // earlier good one; of several good ones the last wins.
        if ((unit.data[0] & 0x1F) == 7 && ParseSps(unit.data, unit.length, parsed) &&
            DeriveSpsValues(parsed, derived)) {
            record = parsed;
            values = derived;
            found = true;
        }
    }
    return found;
}

} // namespace zr::player
