#include "editors/editor_juno_window.h"

#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/notifier.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/juno_artwork.h"
#include "editors/juno_env_graph.h"
#include "editors/juno_panel.h"
#include "editors/name_box.h"
#include "editors/sequence_buttons.h"
#include "panel/focus_marking.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QLineEdit>
#include <QMdiSubWindow>

Editor_Juno::Editor_Juno() {
    setObjectName(QStringLiteral("Editor_Juno"));
    setWindowTitle(QStringLiteral("Editor"));
    setFixedSize(528, 456);

    for (const juno::Control& c : juno::controls()) {
        auto* box = new Pic_Box(this, QString::fromLatin1(c.name), QString::fromLatin1(c.tag));
        box->HelpContextID = c.help;
        box->setGeometry(c.left, juno::top(c, 0), juno::Control_Size, juno::Control_Size);
        params_.push_back({box, &c});
    }
    DCO_Range = control_of(6);
    Tone_Name = Make_Name_Box(this);
    Tone_Name->resize(130, 21);
    for (std::size_t i = 1; i < params_.size(); ++i)
        setTabOrder(params_[i - 1].control, params_[i].control);
    setTabOrder(params_.back().control, Tone_Name);

    // The furniture never takes the focus, so no key or mark ever reaches it.
    std::array<Pic_Box*, 4> furniture{};
    for (std::size_t i = 0; i < furniture.size(); ++i) {
        const Juno_Furniture& f = juno_furniture()[i];
        auto* box = new Pic_Box(this, QString::fromLatin1(f.name), QString::fromLatin1(f.tag));
        box->setFocusPolicy(Qt::NoFocus);
        box->setGeometry(f.left, f.top, juno::Control_Size, juno::Control_Size);
        box->setPicture(*Normal_Picture(*box));
        furniture[i] = box;
    }
    Mixer_DCO1 = furniture[0];
    Mixer_DCO2 = furniture[1];
    DCO_Dynamics = furniture[2];
    VCA_Dynamics = furniture[3];

    make_common_controls(this);

    // Over the filter row while it shows, so it is made last.
    PictureEnv = new Juno_Env_Graph(this);
    PictureEnv->resize(juno::Env_Box_Width, juno::Env_Box_Height);
    PictureEnv->hide();

    // The window's own pictures: the panel behind the controls and the two logos.
    Use_Background(*this, Juno_Background());
    Pic_Polvane->setPicture(Juno_Polvane_Logo());
    Pic_Vorlan->setPicture(Vorlan_Logo());

    connect(&notifier(), &Notifier::tone_changed, this, [] {
        if (synth_is_juno())
            Juno_Update_Panel();
    });
    connect(&notifier(), &Notifier::tone_renamed, this,
            [this] { Tone_Name->setText(tones().Tone_Name_Text); });
    connect(&notifier(), &Notifier::display_expired, this, [this] {
        // The help window's demonstration uses the display while it is open.
        if (app().Open_Dialog == QLatin1String("Help"))
            return;
        Tone_Name->setText(tones().Tone_Name_Text);
        PictureEnv->hide();
    });
}

Pic_Box* Editor_Juno::control_of(int p) const {
    for (const Param_Control& row : params_)
        if (row.rule->p == p)
            return row.control;
    return nullptr;
}

void Editor_Juno::Form_Load() {
    Juno_Pics(*this);
    Connect_Sequence_Buttons(sequence_buttons());
    // Like the JX-8P editor: a panel without a border, so no close box can take it away for good.
    if (sub_window())
        sub_window()->setWindowFlags(Qt::FramelessWindowHint);
    wire_panel_events();
    editors().Blink_Phase = 0;
    panel().Current_Control = DCO_Range;
    // The first control of the tab order holds the focus when the window first shows, so its
    // keys work at once.
    DCO_Range->setFocus();
}

void Editor_Juno::Form_Activate() {
    auto& e = editors();
    e.Blink_Phase = 0;
    panel().Current_Control = DCO_Range;
    e.Last_Drag_Value = 0;
    e.Last_Drag_Param = 0;
}

void Editor_Juno::Form_Deactivate() {
    Focus_Off();
}
