#pragma once
// A frame: a container, with or without a caption. Its children are placed in twips
// relative to its top-left corner (place()), as on a form.

#include <QGroupBox>

namespace platform {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = {});
};

} // namespace platform
