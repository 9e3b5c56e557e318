#include "meshbend.h"

// The arrays the caller reads and writes in place; they start empty and are filled by the library
// (and input_w, input_h by the caller).
extern "C" {

char* cfg_data_dll[MESHBEND_CHANNEL_COUNT] = {};
char* map_data_dll[MESHBEND_CHANNEL_COUNT] = {};
int map_size_dll[MESHBEND_CHANNEL_COUNT] = {};
int* grid_rec_dll[MESHBEND_CHANNEL_COUNT] = {};
int* select_valid_dll[MESHBEND_CHANNEL_COUNT] = {};
int row_display_dll = 0;
int col_display_dll = 0;
int input_w = 0;
int input_h = 0;
int define_left_gamma[4][16] = {};
int define_right_gamma[4][16] = {};
int define_top_gamma[4][16] = {};
int define_bottom_gamma[4][16] = {};
int remapping_r[8] = {};
int remapping_g[8] = {};
int remapping_b[8] = {};
}
