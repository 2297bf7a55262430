#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

// A window of the old toolkit: one instance, created and loaded on first use, with the load,
// activate, deactivate, query-unload and unload steps as hooks. "Loaded" is explicit state:
// a form that has been unloaded is never used again, even before Qt has deleted it.
class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& cancel) { (void)cancel; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    // MDI children live in the main window's MDI area; others are top-level windows.
    virtual bool is_mdi_child() const { return true; }

    bool is_loaded() const { return loaded_; }
    QMdiSubWindow* sub_window() const { return sub_; }
    // The widget to move, show and raise: the MDI frame for a child, else the form itself.
    QWidget* frame();

    // A fixed dialog border for an MDI child: a title bar with only the close box, no minimise or
    // maximise box; the frame fits the form's fixed size.
    void use_dialog_border();

    // Esc pressed anywhere in the window unloads it, the window seeing its keys before its
    // controls do; the key is spent there, so no control of the closed window acts on it. Covers
    // the controls the window holds when this is called.
    void close_on_esc();

    // Shows the window, raises it and makes it the active child.
    void show_in_front();

    // Runs the query-unload and unload steps; false when a step cancelled.
    bool unload();

    // Makes this MDI child the active one now, running the deactivation of the previous child
    // and this one's activation at once. Qt activates a child only after the clicked control
    // has had its focus-in, while the window's activation must run before it.
    void activate_now();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    template <class W> friend W& form();
    void attach();

    bool loaded_ = false;
    bool unloading_ = false;
    QMdiSubWindow* sub_ = nullptr;
    std::function<void()> forget_;
};

// Where MDI children go; set by the main window.
void set_mdi_host(QMdiArea* area);
QMdiArea* mdi_host();

namespace forms_detail {
template <class W> QPointer<W>& slot() {
    static QPointer<W> s;
    return s;
}
} // namespace forms_detail

// The window's one instance, created and loaded when it does not exist yet.
template <class W> W& form() {
    auto& s = forms_detail::slot<W>();
    if (!s) {
        W* w = new W();
        s = w;
        w->forget_ = [] { forms_detail::slot<W>() = nullptr; };
        w->attach();
        w->loaded_ = true;
        w->Form_Load();
    }
    return *s;
}

// The instance when it is loaded, else null; never creates one.
template <class W> W* loaded_form() {
    W* w = forms_detail::slot<W>().data();
    return w && w->is_loaded() ? w : nullptr;
}

template <class W> bool unload_form() {
    W* w = loaded_form<W>();
    return w ? w->unload() : true;
}
