#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr::player {

// Hypothetical reference decoder parameters (ITU-T H.264 E.1.2); only read to stay aligned.
struct HrdParameters
{
    std::uint32_t cpb_cnt_minus1 = 0;
    std::uint8_t bit_rate_scale = 0;
    std::uint8_t cpb_size_scale = 0;
    std::uint8_t initial_cpb_removal_delay_length_minus1 = 0;
    std::uint8_t cpb_removal_delay_length_minus1 = 0;
    std::uint8_t dpb_output_delay_length_minus1 = 0;
    std::uint8_t time_offset_length = 0;
};

// Video usability information (E.1.1), as far as the parse reads it.
struct VuiParameters
{
    std::uint8_t aspect_ratio_info_present_flag = 0;
    std::uint8_t aspect_ratio_idc = 0;
    std::uint32_t sar_width = 0;
    std::uint32_t sar_height = 0;
    std::uint8_t overscan_info_present_flag = 0;
    std::uint8_t overscan_appropriate_flag = 0;
    std::uint8_t video_signal_type_present_flag = 0;
    std::uint8_t video_format = 0;
    std::uint8_t video_full_range_flag = 0;
    std::uint8_t colour_description_present_flag = 0;
    std::uint8_t colour_primaries = 0;
    std::uint8_t transfer_characteristics = 0;
    std::uint8_t matrix_coefficients = 0;
    std::uint8_t chroma_loc_info_present_flag = 0;
    std::uint32_t chroma_sample_loc_type_top_field = 0;
    std::uint32_t chroma_sample_loc_type_bottom_field = 0;
    std::uint8_t timing_info_present_flag = 0;
    std::uint32_t num_units_in_tick = 0;
    std::uint32_t time_scale = 0;
    std::uint8_t fixed_frame_rate_flag = 0;
    std::uint8_t nal_hrd_parameters_present_flag = 0;
    HrdParameters nal_hrd;
    std::uint8_t vcl_hrd_parameters_present_flag = 0;
    HrdParameters vcl_hrd;
    std::uint8_t low_delay_hrd_flag = 0;
    std::uint8_t pic_struct_present_flag = 0;
    std::uint8_t bitstream_restriction_flag = 0;
};

// A sequence parameter set (7.3.2.1.1) with its VUI, in the order the parse reads it.
struct SpsRecord
{
    std::uint8_t forbidden_zero_bit = 0;
    std::uint8_t nal_ref_idc = 0;
    std::uint8_t nal_unit_type = 0;
    std::uint8_t profile_idc = 0;
    std::uint8_t constraint_flags = 0;
    std::uint8_t level_idc = 0;
    std::uint32_t seq_parameter_set_id = 0;
    std::uint32_t chroma_format_idc = 1;
    std::uint8_t separate_colour_plane_flag = 0;
    std::uint32_t bit_depth_luma_minus8 = 0;
    std::uint32_t bit_depth_chroma_minus8 = 0;
    std::uint8_t seq_scaling_matrix_present_flag = 0;
    std::uint32_t log2_max_frame_num_minus4 = 0;
    std::uint32_t pic_order_cnt_type = 0;
    std::uint32_t log2_max_pic_order_cnt_lsb_minus4 = 0;
    std::uint32_t num_ref_frames_in_pic_order_cnt_cycle = 0;
    std::uint32_t max_num_ref_frames = 0;
    std::uint32_t pic_width_in_mbs_minus1 = 0;
    std::uint32_t pic_height_in_map_units_minus1 = 0;
    std::uint8_t frame_mbs_only_flag = 1;
    std::uint8_t mb_adaptive_frame_field_flag = 0;
    std::uint8_t direct_8x8_inference_flag = 0;
    std::uint8_t frame_cropping_flag = 0;
    std::uint32_t frame_crop_left_offset = 0;
    std::uint32_t frame_crop_right_offset = 0;
    std::uint32_t frame_crop_top_offset = 0;
    std::uint32_t frame_crop_bottom_offset = 0;
    std::uint8_t vui_parameters_present_flag = 0;
    VuiParameters vui;
};

// What leaves the parse: the displayed picture size and whole frames per second (0: not given).
struct SpsValues
{
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t frameRate = 0;
};

// The bytes of a NAL unit with its emulation-prevention bytes (the 03 of 00 00 03) removed.
std::vector<std::uint8_t> UnescapeNalUnit(const std::uint8_t* data, std::size_t length);

// Parses one NAL unit (header byte first, escaped as it travels) into record. False, with record
// undefined, when it is no SPS, when a code cannot be held or when the unit ends before the picture
// size. Counts beyond the limits of H.264 are refused, so no loop runs away on outside data.
bool ParseSps(const std::uint8_t* unit, std::size_t length, SpsRecord& record);

// The size and frame rate of a parsed record. The height counts both fields of a stream coded as
// fields (frame_mbs_only_flag 0), and the cropping is in the units of the chroma format. False
// when the size does not fit 16 bits or the cropping takes the whole picture.
bool DeriveSpsValues(const SpsRecord& record, SpsValues& values);

// Splits the buffer (start codes included) and parses every SPS unit found; each one that parses
// and gives values replaces record and values. True when at least one did; otherwise both stay
// as they were.
bool ParseSpsUnits(const std::uint8_t* data, std::size_t length, SpsRecord& record,
                   SpsValues& values);

} // namespace zr::player
