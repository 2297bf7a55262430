/*
 * The file dialog's single state, made on first use; fd_reset restores its defaults.
 */
#include "core/file_dialog_state.h"

File_Dialog_State& fd_state() {
    static File_Dialog_State s;
    return s;
}

void fd_reset() {
    fd_state() = File_Dialog_State{};
}
