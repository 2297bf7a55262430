#pragma once

// Main window size, in pixels, that Windows > Reset Settings restores.
struct Reset_Size {
    int width_px;
    int height_px;
};

Reset_Size Reset_Main_Window_Size(double windows_version, int screen_ppi, int screen_height_px);
