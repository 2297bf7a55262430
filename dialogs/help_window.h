#pragma once

#include "dialogs/help_pages.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The program's built-in help: the About page, the topics with their keyword search, and the
// How-to page whose demonstration controls behave like the editors' and send nothing. While it
// is open it is the program's open dialog.
class Help : public Form {
    Q_OBJECT
  public:
    Help();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;

    QPushButton* Cmd_About;
    QPushButton* Cmd_Search;
    QPushButton* Cmd_Howto;
    QWidget* Frame_Credits;
    QWidget* Frame_Search;
    QWidget* Frame_Howto;

    Pic_Box* Pic_Polvane;
    Pic_Box* Pic_Vorlan;
    QLabel* Label_Informations;
    QPlainTextEdit* About;
    QLabel* Label_Credits;
    QListWidget* Credits;
    QLabel* Credits_Why;

    QLabel* Label_Keyword;
    QLineEdit* Help_Keyword;
    QLabel* Label_Topic;
    QListWidget* Help_KeyList;
    QLabel* Label_Description;
    QLabel* Help_Description;

    QLabel* Label_Howto;
    Pic_Box* Pic_Howto_Bk;
    QLabel* Info;
    QWidget* Shape8;
    QLineEdit* HName;
    Pic_Box* Pos_Sw;
    Pic_Box* Tune;
    Pic_Box* Tune_Knopf;
    Pic_Box* Slider;
    Pic_Box* Switch;
    Pic_Array LED_SW;

    // Sets the window up for Help_Mode and makes it the open dialog.
    void Help_Show();
    void Help_Topics_Init();
    void Help_About_Init();
    // Dresses the demonstration controls; false when the window closed while events ran.
    bool Help_Howto_Pics();

    void Cmd_About_Click();
    void Cmd_Search_Click();
    void Cmd_Howto_Click();
    void Help_Keyword_Change();
    void Help_KeyList_Click();
    void Credits_Click();

    // Stores a demonstration value and shows it for two seconds; sends nothing.
    void Set_Param(int i, int v);
    void LED_SW_Click(int i);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void build_about_page();
    void build_search_page();
    void build_howto_page();
    void wire_demo_controls();
    void Show_Page(help::Page page);
    bool Form_KeyDown(int key_code);
    // The window's own focus-mark removal, by the exact tag of the focused control.
    void Demo_Focus_Off();
    void Demo_Got_Focus(Pic_Box* current, const char* hint);
    void Switch_Toggle();
    void Selector_Key(int key_code, bool back_tab);
};

// The Help menu's commands: each opens the window on its page, and does nothing while one of the
// program's dialogs is open.
void Help_About_Open();
void Help_Howto_Open();
void Help_Search_Open();
