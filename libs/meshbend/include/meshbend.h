#ifndef MESHBEND_H
#define MESHBEND_H

/*
 * meshbend: warp grids and blend settings of up to sixteen projector channels.
 *
 * The caller drives the library through four functions and reads and writes the exported arrays
 * below in place, all from one thread. Every function takes a channel counted from 0; a channel
 * outside 0 to 15, or one that has not been created, makes the call do nothing (on_mouse then
 * returns 0). Every buffer behind an exported pointer belongs to the library: read it, never free
 * it, and keep it only until the next delete_grid of its channel.
 *
 * Files: the snapshot files ("config_1.dat" for channel 0, keys B and H) and the bench files
 * ("cfg_out.dat", "map_out.dat", "cfg_RTL.txt", key Enter) are written in the folder that the
 * environment variable MESHBEND_FOLDER names, or in the working folder when it is unset or empty.
 */

#include <stdbool.h>

#define MESHBEND_API __attribute__((visibility("default")))

#define MESHBEND_CHANNEL_COUNT 16

/* Preview image size in pixels; the warp model space is 640 x 360 with an 8-pixel margin. */
#define MESHBEND_PREVIEW_WIDTH 656
#define MESHBEND_PREVIEW_HEIGHT 376

/* Size in bytes of a channel's published configuration record. */
#define MESHBEND_RECORD_SIZE 180

/* Mouse events of on_mouse. */
enum MeshbendMouseEvent
{
    MESHBEND_MOUSE_RELEASE = 1,
    MESHBEND_MOUSE_PRESS = 2,
    MESHBEND_MOUSE_MOVE = 3 /* with the button down */
};

/* Results of on_mouse. */
enum MeshbendMouseResult
{
    MESHBEND_NOTHING_TO_SEND = 0,
    MESHBEND_RECORD_CHANGED = 2, /* a point was grabbed; the record carries the selected point */
    MESHBEND_MAP_ENCODED = 3     /* a two-point equalise finished and the map was re-encoded */
};

/*
 * Key codes that on_keyboard understands: Windows virtual-key codes, which a caller translates
 * from its own toolkit's keys. Other codes below 1000 do nothing but rebuild the record.
 */
enum MeshbendKeyCode
{
    MESHBEND_KEY_BACKSPACE = 0x08, /* undo the latest grab */
    MESHBEND_KEY_ENTER = 0x0D,     /* write the bench files (and encode the map) */
    MESHBEND_KEY_SPACE = 0x20,     /* reset the channel */
    MESHBEND_KEY_LEFT = 0x25,      /* arrows: nudge the selected point; with ctrl, blend widths */
    MESHBEND_KEY_UP = 0x26,
    MESHBEND_KEY_RIGHT = 0x27,
    MESHBEND_KEY_DOWN = 0x28,
    MESHBEND_KEY_0 = 0x30, /* digits 0 to 9: edit mode and test picture */
    MESHBEND_KEY_9 = 0x39,
    MESHBEND_KEY_A = 0x41,  /* select the previous column */
    MESHBEND_KEY_B = 0x42,  /* save the channel's snapshot file */
    MESHBEND_KEY_D = 0x44,  /* select the next column */
    MESHBEND_KEY_E = 0x45,  /* arm the two-point equalise */
    MESHBEND_KEY_G = 0x47,  /* toggle whether the corner points move the keystone */
    MESHBEND_KEY_H = 0x48,  /* load the channel's snapshot file (reset when it is missing) */
    MESHBEND_KEY_S = 0x53,  /* select the next row */
    MESHBEND_KEY_V = 0x56,  /* toggle the channel's video flag */
    MESHBEND_KEY_W = 0x57,  /* select the previous row */
    MESHBEND_KEY_F9 = 0x78, /* F9 to F15: grid colour 1 to 7 */
    MESHBEND_KEY_F15 = 0x7E
};

#ifdef __cplusplus
extern "C" {
#endif

/* Per channel: the published configuration record (MESHBEND_RECORD_SIZE bytes); null until the
 * first on_keyboard call of the channel. */
MESHBEND_API extern char* cfg_data_dll[MESHBEND_CHANNEL_COUNT];
/* Per channel: the encoded warp map and its length in bytes; null and 0 until first encoded. A map
 * whose encoding would not fit its buffer is not published: its length then reads 0. */
MESHBEND_API extern char* map_data_dll[MESHBEND_CHANNEL_COUNT];
MESHBEND_API extern int map_size_dll[MESHBEND_CHANNEL_COUNT];
/* Per channel: the preview image, rows top to bottom, three ints per pixel (blue, green, red,
 * each 0 to 255). */
MESHBEND_API extern int* grid_rec_dll[MESHBEND_CHANNEL_COUNT];
/* Per channel: points at the flag that is 1 while a grabbed point is held, else 0. */
MESHBEND_API extern int* select_valid_dll[MESHBEND_CHANNEL_COUNT];
/* Preview height and width, set by create_grid. */
MESHBEND_API extern int row_display_dll;
MESHBEND_API extern int col_display_dll;
/* Size of the source signal, written by the caller and carried in every record. */
MESHBEND_API extern int input_w;
MESHBEND_API extern int input_h;
/* Blend curves of the channel whose record was built last: row 0 the common curve, rows 1 to 3
 * the red, green and blue curves, 16 points each, 0 to 1024. */
MESHBEND_API extern int define_left_gamma[4][16];
MESHBEND_API extern int define_right_gamma[4][16];
MESHBEND_API extern int define_top_gamma[4][16];
MESHBEND_API extern int define_bottom_gamma[4][16];
/* Colour ramps (8 levels, 0 to 255) of the channel whose record was built last. */
MESHBEND_API extern int remapping_r[8];
MESHBEND_API extern int remapping_g[8];
MESHBEND_API extern int remapping_b[8];

/* Starts the channel afresh: allocates its buffers, resets its warp and blend settings and
 * publishes its preview and point-held flag. */
MESHBEND_API void create_grid(int channel);

/* Releases the channel's buffers: its record, map and preview pointers become null until the next
 * create_grid; its point-held flag stays readable and reads 0. */
MESHBEND_API void delete_grid(int channel);

/* A mouse event at preview-canvas coordinates (x, y); returns a MeshbendMouseResult. */
MESHBEND_API int on_mouse(int event, int x, int y, bool ctrl, bool shift, int channel);

/* A key code (MeshbendKeyCode) or a numeric command (a base plus a value). The shift flag is kept
 * and decides, at the next point move, whether a grid line or a single point moves. Every call
 * ends by rebuilding and publishing the channel's record in cfg_data_dll. */
MESHBEND_API void on_keyboard(unsigned int code, int channel, bool ctrl, bool shift);

#ifdef __cplusplus
}
#endif

#endif
