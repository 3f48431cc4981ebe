#pragma once
// A single-line text box. Events nest: setText() (inherited) raises change() before it
// returns, and only when the text differs; typing raises the same signal.

#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, const QString& text = {});

    // Selection in characters; with no selection selStart is the caret position.
    int selStart() const;
    void setSelStart(int start);   // clears the selection; held to 0..length
    int selLength() const;
    void setSelLength(int length); // from selStart; held to what the text holds

signals:
    void change();
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

} // namespace platform
