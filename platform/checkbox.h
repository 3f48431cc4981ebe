#pragma once
// A check box, value 0 clear or 1 ticked. Events nest: setValue() raises click() before
// it returns when the value differs; a user's click raises it too.

#include <QCheckBox>

namespace platform {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption);

    int value() const;
    void setValue(int value);   // 0 or 1; other values are ignored

signals:
    void click();
};

} // namespace platform
