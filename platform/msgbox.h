#pragma once
#include <QString>
#include <functional>

// Answers of a message box, as the old toolkit numbered them.
enum { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBox_Call {
    QString text;
    int style = 0;
    QString title;
};

using MsgBox_Presenter = std::function<int(const MsgBox_Call&)>;

// The one way any code asks or tells the user something. Style = buttons (0 OK, 3 Yes/No/Cancel,
// 4 Yes/No) + icon (16 stop, 32 question, 48 exclamation, 64 information); an empty title shows
// the program's.
int MsgBox(const QString& text, int style = 0, const QString& title = {});

// True while a box is waiting for its answer: timers that would show boxes of their own wait.
bool msgbox_open();

// Replaces the real presenter (tests); an empty function restores it.
void set_msgbox_presenter(MsgBox_Presenter presenter);

// Shows a box with real widgets; what MsgBox uses unless a test replaced it.
int show_msgbox(const MsgBox_Call& call);
