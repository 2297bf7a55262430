/*
 * Builds the Help window from the page design and the demonstration tables, then runs its three
 * pages and the demonstration controls. Construction makes each designed control in its container,
 * finds the named widgets, adds the demonstration Pic_Boxes onto the How-to background, and builds
 * one tab chain from both tables. The demonstration callbacks run the rules from help_demo_rules,
 * store the values in help_state through Set_Param, and show them in the HName display. Help_Show
 * runs on loading: it resets the demonstration values and picks the page from Help_Mode, which
 * each open function sets. An event filter on every child sees each key first, for Esc and the
 * selector's Tab.
 */
#include "dialogs/help_window.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/editor_state.h"
#include "core/help_topics.h"
#include "core/notifier.h"
#include "core/value_display.h"
#include "dialogs/help_artwork.h"
#include "dialogs/help_demo_rules.h"
#include "dialogs/help_pages.h"
#include "dialogs/help_state.h"
#include "panel/focus_marking.h"
#include "panel/knob_pointers.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/panel_style.h"
#include "panel/picture_store.h"
#include "platform/key_codes.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/virtual_keys.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {

using help::Container;
using help::Control_Design;
using help::Kind;
using help::Look;
using help::Page;

// The page texts are UTF-8, including the About text's degree-sign bullets, so they are converted
// with fromUtf8 and not as Latin-1.
QString q(const std::string& s) {
    return QString::fromUtf8(s.c_str());
}

const QColor Box_Grey(192, 192, 192);

// Starts from the widget's current palette and changes only the roles the look names. Plain
// returns before setPalette, so the widget keeps the toolkit's own look. Looks that colour the
// Window role turn on auto-fill; without it that colour is not painted.
void Use_Look(QWidget& w, Look look) {
    QPalette pal = w.palette();
    switch (look) {
    case Look::Plain:
        return;
    case Look::Grey_Page:
        pal.setColor(QPalette::Window, panel_style::Panel_Grey);
        w.setAutoFillBackground(true);
        break;
    case Look::Cyan_Label:
        pal.setColor(QPalette::WindowText, Qt::cyan);
        break;
    case Look::Light_Grey_Box:
        pal.setColor(QPalette::Window, Box_Grey);
        pal.setColor(QPalette::Base, Box_Grey);
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Text, Qt::black);
        w.setAutoFillBackground(true);
        break;
    case Look::Why_Label:
        pal.setColor(QPalette::Window, panel_style::Panel_Grey);
        pal.setColor(QPalette::WindowText, Qt::white);
        w.setAutoFillBackground(true);
        break;
    case Look::Value_Display:
        // The instrument's display: green on black, whether the window is active or not.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, Qt::black);
            pal.setColor(group, QPalette::Text, Qt::green);
        }
        break;
    case Look::Value_Frame:
        // A plain frame is drawn in the text colour.
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Box_Grey);
        w.setAutoFillBackground(true);
        break;
    }
    w.setPalette(pal);
}

// A control of the design, in its container, with its looks and its place in twips.
QWidget* Make(const Control_Design& d, QWidget* parent) {
    QWidget* w = nullptr;
    const QString text = q(d.text);
    // Every Kind value has a case below, so w is set before it is used after the switch.
    switch (d.kind) {
    case Kind::Button:
        w = new QPushButton(text, parent);
        break;
    case Kind::Page:
        w = new QWidget(parent);
        break;
    case Kind::Picture: {
        auto* box = new Pic_Box(parent, QString());
        // A picture takes its tab stop from the design, and a picture with no tab place takes no
        // focus at all.
        box->setTabStop(d.tab >= 0);
        if (d.tab < 0)
            box->setFocusPolicy(Qt::NoFocus);
        w = box;
        break;
    }
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        // A border gives the label a sunken panel with a 2-pixel margin inside it.
        if (d.border) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setMargin(2);
        }
        w = label;
        break;
    }
    case Kind::Text_Box:
        // The About text is the one box of several lines.
        if (QLatin1String(d.name) == QLatin1String("About"))
            w = new QPlainTextEdit(text, parent);
        else
            w = new QLineEdit(text, parent);
        break;
    case Kind::List_Box:
        w = new QListWidget(parent);
        break;
    case Kind::Rectangle: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = frame;
        break;
    }
    }
    w->setObjectName(QLatin1String(d.name));
    Use_Look(*w, d.look);
    // A width of -1 means the control sizes itself: only its place is converted from twips, and
    // adjustSize fits it to its text or picture.
    if (d.width < 0) {
        w->move(twips_to_pixels(d.left), twips_to_pixels(d.top));
        w->adjustSize();
    } else {
        w->setGeometry(twips_rect(d.left, d.top, d.width, d.height));
    }
    // Controls with no tab place leave the tab chain. Text boxes still take the focus on a click,
    // and other kinds take none. Pictures were already handled in their case above.
    if (d.tab < 0 && d.kind != Kind::Picture)
        w->setFocusPolicy(d.kind == Kind::Text_Box ? Qt::ClickFocus : Qt::NoFocus);
    return w;
}

// A picture sized to its bitmap, centred where the design's rectangle of twips puts it: at 96 ppi
// exactly that rectangle.
void Centre_Picture(Pic_Box& box, const Control_Design& d, const QPixmap& picture) {
    // Pic_Vorlan's room is 2775x285 twips. At 96 ppi (15 twips per pixel) that is 185x19 pixels,
    // the logo's own size, so both offsets come to 0. At higher resolutions the room grows and the
    // logo sits at its centre.
    const QRect room = twips_rect(d.left, d.top, d.width, d.height);
    box.setPicture(picture);
    box.resize(picture.size());
    box.move(room.left() + (room.width() - picture.width()) / 2,
             room.top() + (room.height() - picture.height()) / 2);
}

const QPixmap& Store_Picture(const help::Demo_Control& d) {
    // Each demonstration row names a picture store and an index into it. The picture is read from
    // Buttons or LED by that index.
    return d.store == help::Store::Buttons ? Buttons(d.picture) : LED(d.picture);
}

// The blinker marks the focused demonstration control.
void Blinker_On() {
    emit notifier().blinking_wanted();
}

} // namespace

// All widgets are made here. The demonstration values and the page choice wait for Form_Load.
Help::Help() {
    setObjectName(QLatin1String(help::Dialog_Name));
    setWindowTitle(QLatin1String(help::Window_Caption));
    setWindowIcon(QIcon(Help_Icon()));
    build();
}

void Help::build() {
    setFixedSize(twips_to_pixels(help::Client_Width_Twips),
                 twips_to_pixels(help::Client_Height_Twips));
    setFont(panel_style::Dialog_Font());

    // The map starts with the window alone. Each page frame is registered when it is made, so
    // later controls find their parent with containers.at, which throws for a container whose
    // frame comes later in the table.
    std::map<Container, QWidget*> containers = {{Container::Window, this}};
    std::vector<std::pair<int, QWidget*>> tab_places;
    for (const Control_Design& d : help::Window_Design()) {
        QWidget* w = Make(d, containers.at(d.container));
        if (d.tab >= 0)
            tab_places.emplace_back(d.tab, w);
        const QLatin1String name(d.name);
        if (name == QLatin1String("Frame_Credits"))
            containers[Container::About_Page] = w;
        else if (name == QLatin1String("Frame_Search"))
            containers[Container::Search_Page] = w;
        else if (name == QLatin1String("Frame_Howto"))
            containers[Container::Howto_Page] = w;
    }
    // These lookups use the object names that Make gave each control.
    Cmd_About = findChild<QPushButton*>("Cmd_About");
    Cmd_Search = findChild<QPushButton*>("Cmd_Search");
    Cmd_Howto = findChild<QPushButton*>("Cmd_Howto");
    Frame_Credits = containers.at(Container::About_Page);
    Frame_Search = containers.at(Container::Search_Page);
    Frame_Howto = containers.at(Container::Howto_Page);
    build_about_page();
    build_search_page();
    build_howto_page();

    // The demonstration controls exist only after build_howto_page, so their tab places are added
    // now. After sorting the chain runs Cmd_About (0), Cmd_Search (1), Cmd_Howto (2), Help_Keyword
    // (3), Help_KeyList (4), Pos_Sw (5) through LED_SW 0 (9), then Pic_Vorlan (25), Pic_Polvane
    // (26) and Credits (27).
    for (const help::Demo_Control& d : help::Demo_Controls()) {
        if (d.tab >= 0)
            tab_places.emplace_back(d.tab, find_control(this, QLatin1String(d.name), d.index));
    }
    std::sort(tab_places.begin(), tab_places.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each control is linked to the next one in the sorted order.
    for (std::size_t i = 1; i < tab_places.size(); ++i)
        setTabOrder(tab_places[i - 1].second, tab_places[i].second);

    connect(Cmd_About, &QPushButton::clicked, this, [this] { Cmd_About_Click(); });
    connect(Cmd_Search, &QPushButton::clicked, this, [this] { Cmd_Search_Click(); });
    connect(Cmd_Howto, &QPushButton::clicked, this, [this] { Cmd_Howto_Click(); });
    connect(Help_Keyword, &QLineEdit::textChanged, this, [this] { Help_Keyword_Change(); });
    // The old list raised its Click for a selection by the keys too; emptying it raised none.
    connect(Help_KeyList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Help_KeyList_Click();
    });
    connect(Credits, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Credits_Click();
    });
    // The handlers refer to the demonstration Pic_Boxes, so they are wired only after
    // build_howto_page has made them.
    wire_demo_controls();
    // Two seconds after a value the display waits for the next action.
    connect(&notifier(), &Notifier::display_expired, this, [this] {
        // The timer can expire while another dialog is open. The display only turns to waiting
        // while this window is the open dialog.
        if (app().Open_Dialog == QLatin1String(help::Dialog_Name))
            HName->setText(QLatin1String(help::Value_Display_Waiting));
    });

    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
}

void Help::build_about_page() {
    // Both logos are centred in their design rectangles. The About box is read only, always shows
    // its vertical bar and never shows a horizontal one.
    Pic_Polvane = findChild<Pic_Box*>("Pic_Polvane");
    Pic_Vorlan = findChild<Pic_Box*>("Pic_Vorlan");
    Centre_Picture(*Pic_Polvane, *help::Design_Of("Pic_Polvane"), Help_Polvane_Logo());
    Centre_Picture(*Pic_Vorlan, *help::Design_Of("Pic_Vorlan"), Help_Vorlan_Logo());
    Label_Informations = findChild<QLabel*>("Label_Informations");
    About = findChild<QPlainTextEdit*>("About");
    About->setReadOnly(true);
    About->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    About->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label_Credits = findChild<QLabel*>("Label_Credits");
    Credits = findChild<QListWidget*>("Credits");
    Credits_Why = findChild<QLabel*>("Credits_Why");
}

void Help::build_search_page() {
    Label_Keyword = findChild<QLabel*>("Label_Keyword");
    Help_Keyword = findChild<QLineEdit*>("Help_Keyword");
    Label_Topic = findChild<QLabel*>("Label_Topic");
    Help_KeyList = findChild<QListWidget*>("Help_KeyList");
    Label_Description = findChild<QLabel*>("Label_Description");
    Help_Description = findChild<QLabel*>("Help_Description");
    // The buddies let the labels' & mnemonics move the focus to the keyword box and the topic
    // list.
    Label_Keyword->setBuddy(Help_Keyword);
    Label_Topic->setBuddy(Help_KeyList);
    // Qt's own sorting compares case first; the list is filled in its order instead.
    Help_KeyList->setSortingEnabled(false);
    Help_Description->setWordWrap(true);
    Help_Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Help::build_howto_page() {
    Label_Howto = findChild<QLabel*>("Label_Howto");
    // The intro and Info texts wrap and start at the top left of their boxes.
    Label_Howto->setWordWrap(true);
    Label_Howto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pic_Howto_Bk = findChild<Pic_Box*>("Pic_Howto_Bk");
    Pic_Howto_Bk->setPicture(Howto_Background());
    Pic_Howto_Bk->resize(Howto_Background().size());
    Info = findChild<QLabel*>("Info");
    Info->setWordWrap(true);
    Info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Shape8 = findChild<QWidget*>("Shape8");
    HName = findChild<QLineEdit*>("HName");
    // HName has no frame of its own. Shape8 draws it, and HName's length is limited to the
    // display's 26 characters.
    HName->setFrame(false);
    HName->setAlignment(Qt::AlignCenter);
    HName->setMaxLength(help::Value_Display_Max_Length);
    // The frame sits behind the display it frames.
    Shape8->lower();

    for (const help::Demo_Control& d : help::Demo_Controls()) {
        // The knob pointer is the one demonstration control not placed on the background: it is a
        // child of Tune, so its table place is inside the knob body. This needs Tune to come
        // before Tune_Knopf in Demo_Controls, which it does.
        QWidget* parent = QLatin1String(d.name) == QLatin1String("Tune_Knopf")
                              ? static_cast<QWidget*>(Tune)
                              : static_cast<QWidget*>(Pic_Howto_Bk);
        auto* c = new Pic_Box(parent, QLatin1String(d.name), QLatin1String(d.tag), d.index);
        c->setTabStop(d.tab >= 0);
        // The caps' 18x18 boxes frame their 16x16 picture with a one-pixel border.
        c->setBorder(d.width == Store_Picture(d).width() + 2);
        c->setGeometry(d.left, d.top, d.width, d.height);
        const QLatin1String name(d.name);
        if (name == QLatin1String("Pos_Sw"))
            Pos_Sw = c;
        else if (name == QLatin1String("Tune"))
            Tune = c;
        else if (name == QLatin1String("Tune_Knopf"))
            Tune_Knopf = c;
        else if (name == QLatin1String("Slider"))
            Slider = c;
        else if (name == QLatin1String("Switch"))
            Switch = c;
        else
            LED_SW.add(c);
    }
    // Both parts name Tune_Knopf as their pointer, so whichever part is used leads to the same
    // pointer.
    Tune->Knob_Pointer = Tune_Knopf;
    Tune_Knopf->Knob_Pointer = Tune_Knopf;
}

void Help::wire_demo_controls() {
    using namespace help;
    // Reads the stored byte at each call, so every handler sees the value left by the last step
    // and not one captured at wiring time.
    auto value = [](int i) { return static_cast<int>(help_state().Help_Demo_Values[i]); };

    // Losing the focus unmarks the current control and resets the knob's drag origin through
    // Demo_Focus_Off.
    for (Pic_Box* c : {Pos_Sw, Tune, Tune_Knopf, Slider, Switch})
        c->LostFocus = [this] { Demo_Focus_Off(); };
    for (const auto& [i, light] : LED_SW.members())
        light->LostFocus = [this] { Demo_Focus_Off(); };

    Pos_Sw->GotFocus = [this] { Demo_Got_Focus(Pos_Sw, Lever_Hint); };
    Pos_Sw->KeyDown = [this, value](int& key, int) {
        // Every key goes through the rule and sets the value, even a key that changes nothing, so
        // the display shows the value again.
        const Step s = Lever_Key(value(Lever), key);
        Set_Param(Lever, s.value);
        Pos_Sw->setTop(s.top);
    };
    Pos_Sw->MouseMove = [this, value](int button, int, float, float y) {
        // Only a move with a button held (button above 0) drags.
        if (button <= 0)
            return;
        const Step s = Lever_Drag(value(Lever), y);
        Set_Param(Lever, s.value);
        Pos_Sw->setTop(s.top);
        // The lever is the one demonstration control that records its drag in the editors' state.
        editors().Last_Drag_Param = Lever;
        editors().Last_Drag_Value = static_cast<int16_t>(s.value);
    };

    // The body and the pointer answer alike; the pointer is what blinks and turns.
    for (Pic_Box* part : {Tune, Tune_Knopf}) {
        // Focus on either knob part marks the pointer, Tune_Knopf, as the current control.
        part->GotFocus = [this] { Demo_Got_Focus(Tune_Knopf, Knob_Hint); };
        part->KeyDown = [this, value](int& key, int) {
            const Knob_Step k = Knob_Key(value(Knob), key);
            // Knob_Disp is set before Knob_Move is called with the demonstration knob's centre and
            // degrees. Set_Param then stores the byte of the semitone's band.
            panel().Knob_Disp = k.semitones;
            Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Knob_Degrees);
            Set_Param(Knob, k.value);
        };
        // A press does not change the value; it only shows the current value again and restarts
        // the display timer.
        part->MouseDown = [this, value](int, int, float, float) { Set_Param(Knob, value(Knob)); };
        part->MouseMove = [this, value](int button, int, float x, float) {
            if (button <= 0)
                return;
            Panel_State& pn = panel();
            // Knob_Last_X carries the scaled x from one move to the next. Demo_Focus_Off resets it
            // to 0.
            const Knob_Drag_Step d = Knob_Drag(value(Knob), x, pn.Knob_Last_X);
            pn.Knob_Last_X = d.last_x;
            pn.Knob_Disp = d.step.semitones;
            Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Knob_Degrees);
            Set_Param(Knob, d.step.value);
        };
    }

    Slider->GotFocus = [this] { Demo_Got_Focus(Slider, Slider_Hint); };
    Slider->KeyDown = [this, value](int& key, int) {
        const Step s = Slider_Key(value(help::Slider), key);
        Set_Param(help::Slider, s.value);
        Slider->setTop(s.top);
    };
    Slider->MouseDown = [this, value](int, int, float, float) {
        Set_Param(help::Slider, value(help::Slider));
    };
    Slider->MouseMove = [this, value](int button, int, float, float y) {
        if (button <= 0)
            return;
        const Step s = Slider_Drag(value(help::Slider), y);
        Set_Param(help::Slider, s.value);
        Slider->setTop(s.top);
    };

    Switch->GotFocus = [this] { Demo_Got_Focus(Switch, Switch_Hint); };
    Switch->KeyDown = [this](int& key, int) {
        // Only the keys the rule accepts flip the switch; any other key is ignored.
        if (Switch_Key_Toggles(key))
            Switch_Toggle();
    };
    Switch->MouseDown = [this](int, int, float, float) { Switch_Toggle(); };

    for (const auto& [i, light] : LED_SW.members()) {
        const int index = i;
        light->GotFocus = [this] {
            // Whichever light gets the focus, the marked control is the lit light stored in
            // help_state, which need not be the focused one.
            Demo_Got_Focus(&LED_SW(help_state().LED_SW_Index), Switch_Hint);
        };
        // back_tab is always false here. Shift+Tab on a light is caught by the event filter, which
        // calls Selector_Key itself.
        light->KeyDown = [this](int& key, int) { Selector_Key(key, false); };
        // A press shows the light's index as the selector value; the Click handler lights it.
        light->MouseDown = [this, index](int, int, float, float) { Set_Param(Selector, index); };
        light->Click = [this, index] { LED_SW_Click(index); };
    }
}

void Help::Form_Load() {
    // Runs once on loading: the sub-window takes the window's icon, then Help_Show prepares the
    // pages.
    use_dialog_border();
    if (QMdiSubWindow* sub = sub_window())
        sub->setWindowIcon(windowIcon());
    Help_Show();
}

void Help::Help_Show() {
    Help_State& st = help_state();
    Focus_Off();
    frame()->move(25, 25);
    Help_Topics_Init();
    // Help_Howto_Pics lets pending events run, which may unload the window. If it did, nothing
    // more is done to it.
    if (!Help_Howto_Pics())
        return;
    // Every control stands at its initial place: its value starts there too.
    std::copy(help::Demo_Initial_Values.begin(), help::Demo_Initial_Values.end(),
              st.Help_Demo_Values.begin());
    st.LED_SW_Index = help::Initial_Selector_Index;

    // An empty or unknown Help_Mode chooses no page. Show_Page is then not called, and the frames
    // keep the visibility they had.
    const std::optional<Page> page = help::Page_For_Mode(st.Help_Mode.toStdString());
    if (page) {
        Show_Page(*page);
        switch (*page) {
        case Page::About:
            Help_About_Init();
            break;
        case Page::Howto:
            Info->setText(QLatin1String(help::Howto_Hint));
            break;
        case Page::Search:
            // On the first opening Dialog_Begin has not run yet, so the keyword box gets the focus
            // only when this window is already the open dialog.
            if (app().Open_Dialog == QLatin1String(help::Dialog_Name))
                Help_Keyword->setFocus();
            break;
        }
    }
    Dialog_Begin(this, QLatin1String(help::Dialog_Name));
    // The optional compares equal only when it holds Howto; an empty optional never matches.
    if (page == Page::Howto) {
        panel().Current_Control = Pos_Sw;
        // The begin above stopped the blinker that marks the demonstration controls.
        Blinker_On();
    }
    // The search runs even when the keyword stays as it was, so a topic is always selected.
    const QString keyword = q(help::Help_Keyword_For(editors().Help_Topic_Index));
    if (Help_Keyword->text() == keyword)
        Help_Keyword_Change();
    else
        Help_Keyword->setText(keyword);
}

void Help::Show_Page(Page p) {
    // Exactly one of the three page frames is visible afterwards.
    Frame_Credits->setVisible(p == Page::About);
    Frame_Search->setVisible(p == Page::Search);
    Frame_Howto->setVisible(p == Page::Howto);
}

void Help::Help_Topics_Init() {
    // The list is cleared first, so a second opening does not add the topics twice.
    Help_KeyList->clear();
    for (const std::string& title : help::Topic_List())
        Help_KeyList->addItem(q(title));
}

void Help::Help_About_Init() {
    // Cleared first for the same reason; the About text is replaced whole each time.
    Credits->clear();
    for (const std::string& name : help::Credits_List())
        Credits->addItem(q(name));
    About->setPlainText(q(help::About_Text()));
}

bool Help::Help_Howto_Pics() {
    // Puts every demonstration control back on its table picture and place. A reopened window
    // therefore looks the way Demo_Initial_Values describes. HName and Shape8 keep their designed
    // tops and take their left, width and height in pixels.
    for (const help::Demo_Control& d : help::Demo_Controls()) {
        Pic_Box* c = find_control(this, QLatin1String(d.name), d.index);
        c->setPicture(Store_Picture(d));
        c->setLeft(d.left);
        c->setTop(d.top);
        c->setWidth(d.width);
        c->setHeight(d.height);
    }
    const help::Pixel_Span display = help::Value_Display_Span;
    HName->setGeometry(display.left, HName->y(), display.width, display.height);
    // The display is laid out in pixels: its text keeps its pixel size at 120 ppi too.
    HName->setFont(toolkit_pixel_font());
    const help::Pixel_Span frame = help::Value_Frame_Span;
    Shape8->setGeometry(frame.left, Shape8->y(), frame.width, frame.height);
    // Events run during Do_Events can unload or destroy the window. The QPointer is null if it was
    // destroyed, and is_loaded covers an unload that left the object alive.
    const QPointer<Help> self(this);
    Do_Events();
    return self && is_loaded();
}

void Help::Form_QueryUnload(int&) {
    // Any close ends the dialog scheme entry that Help_Show began.
    Dialog_End();
}

void Help::Cmd_About_Click() {
    Show_Page(Page::About);
    // The page's button takes the focus so no hidden control keeps it; the credits and About text
    // are then refilled.
    Cmd_About->setFocus();
    Help_About_Init();
}

void Help::Cmd_Search_Click() {
    Show_Page(Page::Search);
    Cmd_Search->setFocus();
    // The button holds the focus unless this window is the open dialog, in which case the keyword
    // box takes it.
    if (app().Open_Dialog == QLatin1String(help::Dialog_Name))
        Help_Keyword->setFocus();
}

void Help::Cmd_Howto_Click() {
    Show_Page(Page::Howto);
    Cmd_Howto->setFocus();
    Info->setText(QLatin1String(help::Howto_Hint));
    // The lever becomes the marked control and the blinker starts again, as when the window opens
    // on this page.
    panel().Current_Control = Pos_Sw;
    Blinker_On();
}

void Help::Help_Keyword_Change() {
    std::vector<std::string> list;
    // The search runs over the list's own rows, so the index it finds is a row number. No match
    // leaves the selection and the description as they are.
    for (int i = 0; i < Help_KeyList->count(); ++i)
        list.push_back(Help_KeyList->item(i)->text().toStdString());
    const auto found = help::Keyword_Search(list, Help_Keyword->text().toStdString());
    if (!found)
        return;
    const int row = static_cast<int>(*found);
    // Selecting runs the list's click; selecting the entry already selected runs it too.
    if (Help_KeyList->currentRow() != row)
        Help_KeyList->setCurrentRow(row);
    else
        Help_KeyList_Click();
}

void Help::Help_KeyList_Click() {
    // With no current row the description is left as it is.
    if (QListWidgetItem* item = Help_KeyList->currentItem())
        Help_Description->setText(q(help::Topic_Text(item->text().toStdString())));
}

void Help::Credits_Click() {
    if (QListWidgetItem* item = Credits->currentItem())
        Credits_Why->setText(q(help::Credits_Why(item->text().toStdString())));
}

void Help::Set_Param(int i, int v) {
    // Stores the value as a byte and shows its text when Demo_Display gives one. It then restarts
    // the timer after which the display reads Waiting....
    help_state().Help_Demo_Values[static_cast<std::size_t>(i)] = static_cast<uint8_t>(v);
    if (const auto text = help::Demo_Display(i, v))
        HName->setText(q(*text));
    Timer_Display_Restart();
}

void Help::Switch_Toggle() {
    // top_delta is relative, so the switch moves from where it stands: turning on at 64 raises it
    // by 10 pixels, and turning off lowers it by the same.
    const help::Toggle t = help::Switch_Toggle(help_state().Help_Demo_Values[help::Switch]);
    Switch->setTop(Switch->Top() + t.top_delta);
    Set_Param(help::Switch, t.value);
}

void Help::LED_SW_Click(int i) {
    // The previous control is unmarked first. Then every light turns to LED(0) and the clicked one
    // to LED(1), the same picture Demo_Focus_Off leaves on a marked light.
    Demo_Focus_Off();
    panel().Current_Control = &LED_SW(i);
    help_state().LED_SW_Index = static_cast<uint8_t>(i);
    for (const auto& [index, light] : LED_SW.members())
        light->setPicture(LED(0));
    LED_SW(i).setPicture(LED(1));
    Set_Param(help::Selector, i);
}

void Help::Selector_Key(int key_code, bool back_tab) {
    const help::Selector_Step step =
        help::Selector_Key(help_state().LED_SW_Index, key_code, back_tab);
    if (step.light) {
        help_state().LED_SW_Index = static_cast<uint8_t>(*step.light);
        LED_SW_Click(*step.light);
    }
    if (step.focus != help::Focus_To::None) {
        // The selector is unmarked before the focus moves, so the next control's GotFocus starts
        // from an unmarked panel.
        Demo_Focus_Off();
        (step.focus == help::Focus_To::Lever ? Pos_Sw : Switch)->setFocus(Qt::TabFocusReason);
    }
}

void Help::Demo_Got_Focus(Pic_Box* current, const char* hint) {
    Demo_Focus_Off();
    panel().Current_Control = current;
    Info->setText(QLatin1String(hint));
}

void Help::Demo_Focus_Off() {
    Panel_State& pn = panel();
    // Acts only while the current control still exists. The tag chooses the restore: the caps get
    // their normal picture back, and a knob part restores the pointer's picture, since the pointer
    // is what was marked.
    if (Pic_Box* c = live_control(pn.Current_Control.data())) {
        // Its own rules, the tag compared exactly: the other panels' knobs keep their pictures.
        const QString& tag = c->Tag;
        if (tag == QLatin1String("bl") || tag == QLatin1String("br") || tag == QLatin1String("bm"))
            c->setPicture(*Normal_Picture(*c));
        else if (tag == QLatin1String("knh"))
            Tune_Knopf->setPicture(*Normal_Picture(*Tune_Knopf));
        else if (tag == QLatin1String("led"))
            c->setPicture(LED(1)); // the marked light of a selector is its lit one
    }
    // The knob's drag origin resets on every unmark, so the next drag counts from 0.
    pn.Knob_Last_X = 0;
}

bool Help::Form_KeyDown(int key_code) {
    // Only Esc is handled: it unloads the window and consumes the key.
    if (key_code != vk::Esc)
        return false;
    unload();
    return true;
}

bool Help::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Esc closes the window whichever child has the focus, before that child sees the key.
        if (Form_KeyDown(vk_from_qt(*key)))
            return true;
        // Tab and Shift+Tab are the selector's own keys; Qt would move the focus before it saw
        // them.
        auto* box = qobject_cast<Pic_Box*>(watched);
        if (box && box->Name() == QLatin1String("LED_SW") &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            Selector_Key(vk::Tab, key->key() == Qt::Key_Backtab);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        // The About text is read only: a click that focuses it hands the focus to its button.
        if (watched == About)
            Cmd_About->setFocus();
        return false;
    default:
        return false;
    }
}

namespace {

// Any open dialog, this one included, blocks the three open functions, so a Help command does
// nothing while a dialog is open.
bool Dialog_Open() {
    return !app().Open_Dialog.isEmpty();
}

void Show(Help& h) {
    h.show_in_front();
}

} // namespace

void Help_About_Open() {
    if (Dialog_Open())
        return;
    // The mode is set before loading because Help_Show reads it during the load.
    help_state().Help_Mode = QLatin1String(help::Mode_For_Page(Page::About));
    // Loading runs the set-up, once: a second run would begin the dialog again with the editors
    // already disabled, and the keys would not come back to them when it ends.
    Help& h = form<Help>();
    Show(h);
}

void Help_Howto_Open() {
    if (Dialog_Open())
        return;
    // Loading sets the window up for the page asked last.
    Help& h = form<Help>();
    // Once loaded, the How-to page is shown directly with the same steps as Cmd_Howto_Click, and
    // the mode is then recorded for the next opening.
    h.Frame_Howto->setVisible(true);
    h.Frame_Credits->setVisible(false);
    h.Frame_Search->setVisible(false);
    h.Info->setText(QLatin1String(help::Howto_Hint));
    panel().Current_Control = h.Pos_Sw;
    Blinker_On();
    help_state().Help_Mode = QLatin1String(help::Mode_For_Page(Page::Howto));
    Show(h);
}

void Help_Search_Open() {
    if (Dialog_Open())
        return;
    help_state().Help_Mode = QLatin1String(help::Mode_For_Page(Page::Search));
    Help& h = form<Help>();
    Show(h);
    // The keyword box gets the focus only once the dialog scheme names this window as open.
    if (app().Open_Dialog == QLatin1String(help::Dialog_Name))
        h.Help_Keyword->setFocus();
}
