/*
 * Runs decoded pictures through a libavfilter graph: a buffer source, the sharpening and smoothing
 * filters asked for, and a buffer sink. Apply is the entry. It compares the picture's size and
 * format and the two levels with those the last Build recorded, rebuilds the graph when they
 * differ, then pushes the picture in and pulls the result out. When filtering fails, the input
 * picture itself is returned, so the caller still has something to show.
 */
#include "PictureFilter.h"

#include "PlayerLog.h"

#include <cstdint>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/frame.h>
}

#include <string>

namespace zr::player {

namespace {

// Level 9 is an unsharp amount of 1.8 over a 5x5 window, and a spatial luma strength of 9 (the
// denoiser's default is 4) with the temporal and chroma strengths in the default proportions.
constexpr double kSharpenPerLevel = 0.2;
constexpr double kSmoothPerLevel = 1.0;

std::string Chain(int sharpen, int smooth)
{
    std::string chain;
    if (sharpen > 0) {
        chain = "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=" +
                std::to_string(sharpen * kSharpenPerLevel) +
                ":chroma_msize_x=5:chroma_msize_y=5:chroma_amount=0";
    }
    if (smooth > 0) {
        const double spatial = smooth * kSmoothPerLevel;
        if (!chain.empty()) {
            chain += ",";
        }
        chain += "hqdn3d=luma_spatial=" + std::to_string(spatial) +
                 ":chroma_spatial=" + std::to_string(spatial * 0.75) +
                 ":luma_tmp=" + std::to_string(spatial * 1.5) +
                 ":chroma_tmp=" + std::to_string(spatial * 1.125);
    }
    return chain;
}

} // namespace

PictureFilter::~PictureFilter()
{
    Release();
    av_frame_free(&m_output);
}

// The graph owns both filter contexts, so they are freed with it and their pointers only need
// clearing. The recorded size, format and levels stay.
void PictureFilter::Release()
{
    avfilter_graph_free(&m_graph);
    m_source = nullptr;
    m_sink = nullptr;
}

bool PictureFilter::Build(const AVFrame* frame, int sharpen, int smooth)
{
    Release();
    // Recorded before anything can fail, so that Apply sees no change on the next picture and does
    // not repeat a failed build for each one.
    m_width = frame->width;
    m_height = frame->height;
    m_format = frame->format;
    m_sharpen = sharpen;
    m_smooth = smooth;
    m_graph = avfilter_graph_alloc();
    if (m_graph == nullptr) {
        return false;
    }
    // One thread: the decode thread is the filter's only caller and the pictures are small work.
    m_graph->nb_threads = 1;
    const AVRational aspect =
        frame->sample_aspect_ratio.num > 0 ? frame->sample_aspect_ratio : AVRational{1, 1};
    const std::string source = "video_size=" + std::to_string(frame->width) + "x" +
                               std::to_string(frame->height) +
                               ":pix_fmt=" + std::to_string(frame->format) +
                               ":time_base=1/1000:pixel_aspect=" + std::to_string(aspect.num) +
                               "/" + std::to_string(aspect.den);
    if (avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in",
                                     source.c_str(), nullptr, m_graph) < 0 ||
        avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out", nullptr,
                                     nullptr, m_graph) < 0) {
        return false;
    }
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    bool built = outputs != nullptr && inputs != nullptr;
    if (built) {
        // The labels are seen from the chain's side: the source's open output is what feeds the
        // chain. The names are allocated copies because avfilter_inout_free frees them.
        outputs->name = av_strdup("in");
        outputs->filter_ctx = m_source;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = m_sink;
        built = avfilter_graph_parse_ptr(m_graph, Chain(sharpen, smooth).c_str(), &inputs, &outputs,
                                         nullptr) >= 0 &&
                avfilter_graph_config(m_graph, nullptr) >= 0;
    }
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    return built;
}

const AVFrame* PictureFilter::Apply(const AVFrame* frame, int sharpen, int smooth)
{
    // Switching both levels off also clears m_broken, so the next nonzero level gets a new
    // attempt.
    if (frame == nullptr || (sharpen <= 0 && smooth <= 0)) {
        Release();
        m_broken = false;
        return frame;
    }
    const bool changed = frame->width != m_width || frame->height != m_height ||
                         frame->format != m_format || sharpen != m_sharpen || smooth != m_smooth;
    if (changed || (m_graph == nullptr && !m_broken)) {
        m_broken = !Build(frame, sharpen, smooth);
        if (m_broken) {
            Release();
            LogPlayer(ZR_LOG_WARNING, "The picture filters cannot take pictures of format %d.",
                      frame->format);
        }
    }
    if (m_broken) {
        return frame;
    }
    if (m_output == nullptr && (m_output = av_frame_alloc()) == nullptr) {
        return frame;
    }
    // Drops the previous result, which is why a returned picture lasts only until the next call.
    // The KEEP_REF flag leaves the caller's own reference to the input intact.
    av_frame_unref(m_output);
    if (av_buffersrc_add_frame_flags(m_source, const_cast<AVFrame*>(frame),
                                     AV_BUFFERSRC_FLAG_KEEP_REF) < 0 ||
        av_buffersink_get_frame(m_sink, m_output) < 0) {
        return frame;
    }
    return m_output;
}

} // namespace zr::player
