/*
 * Later checks win: a screen under 480 pixels high gives 556 by 440, whatever the version or ppi.
 */
#include "core/window_reset_rules.h"

Reset_Size Reset_Main_Window_Size(double windows_version, int screen_ppi, int screen_height_px) {
    const bool old_windows = windows_version < 3.95;
    Reset_Size size{old_windows ? 536 : 540, old_windows ? 502 : 506};
    if (screen_ppi == 120)
        size = {540, 516};
    if (screen_height_px < 480)
        size = {556, 440};
    return size;
}
