#pragma once
#include <QString>
#include <functional>

// Styles of a message box, as the old toolkit numbered them: the buttons plus an icon.
enum {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers of a message box, as the old toolkit numbered them.
enum { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBox_Call {
    QString text;
    int style = 0;
    QString title;
};

using MsgBox_Presenter = std::function<int(const MsgBox_Call&)>;

// The one way any code asks or tells the user something. Style = buttons + icon, from the styles
// above; an empty title shows the program's.
int MsgBox(const QString& text, int style = 0, const QString& title = {});

// True while a box is waiting for its answer: timers that would show boxes of their own wait.
bool msgbox_open();

// Replaces the real presenter (tests); an empty function restores it.
void set_msgbox_presenter(MsgBox_Presenter presenter);

// Shows a box with real widgets; what MsgBox uses unless a test replaced it.
int show_msgbox(const MsgBox_Call& call);

// The text as the old toolkit showed it in a box or a label: a carriage return alone, or with its
// line feed, breaks the line. Callers keep the text as given, which tests see; only the screen
// shows the breaks.
QString Display_Text(const QString& text);
