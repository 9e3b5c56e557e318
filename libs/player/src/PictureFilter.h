#pragma once

struct AVFilterContext;
struct AVFilterGraph;
struct AVFrame;

namespace zr::player {

// Sharpens and smooths decoded pictures through libavfilter: "unsharp" for the sharpening level,
// "hqdn3d" (spatial and temporal noise reduction) for the smoothing level, each 0-9, where 0
// leaves the picture as decoded. The graph is made for the pictures' size and format and made
// again when they or the levels change.
class PictureFilter
{
public:
    PictureFilter() = default;
    ~PictureFilter();
    PictureFilter(const PictureFilter&) = delete;
    PictureFilter& operator=(const PictureFilter&) = delete;

    // The picture to show: frame itself when both levels are 0 or the filters cannot take it,
    // else the filtered picture, valid until the next call.
    const AVFrame* Apply(const AVFrame* frame, int sharpen, int smooth);

private:
    bool Build(const AVFrame* frame, int sharpen, int smooth);
    void Release();

    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    AVFrame* m_output = nullptr;
    bool m_broken = false;
    int m_width = 0;
    int m_height = 0;
    int m_format = -1;
    int m_sharpen = 0;
    int m_smooth = 0;
};

} // namespace zr::player
