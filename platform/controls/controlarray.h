// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Control arrays: one designed name, element k named name_k (`pick_3`, `Lat_0`).
// Indexes need not start at 0 or be contiguous (`Command1(1)` to `(3)`).

#include <map>
#include <utility>
#include <QObject>
#include <QString>

class QWidget;

namespace platform {

inline QString arrayElementName(const QString& name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

// Elements are owned by their Qt parents; the array only finds them by index.
template <class Control>
class ControlArray {
public:
    explicit ControlArray(QString name = {}) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    QString elementName(int index) const { return arrayElementName(m_name, index); }

    void add(int index, Control* c) { m_items[index] = c; }
    // Makes element index as Control(parent, name_index, args...), owned by parent.
    template <class... Args>
    Control* create(int index, QWidget* parent, Args&&... args)
    {
        auto* c = new Control(parent, elementName(index), std::forward<Args>(args)...);
        m_items[index] = c;
        return c;
    }
    // nullptr for an index that has no element.
    Control* operator[](int index) const
    {
        auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second;
    }
    bool contains(int index) const { return m_items.count(index) != 0; }
    int count() const { return int(m_items.size()); }

    // Calls f(index, control) in index order.
    template <class F>
    void forEach(F f) const
    {
        for (const auto& [index, c] : m_items)
            f(index, c);
    }

    // Connects one signal of every element to handler(index, args...), the index first
    // as the array's events take it.
    template <class Signal, class Handler>
    void connectEach(Signal signal, QObject* context, Handler handler) const
    {
        for (const auto& [index, c] : m_items) {
            const int k = index;
            QObject::connect(c, signal, context, [handler, k](auto&&... args) {
                handler(k, std::forward<decltype(args)>(args)...);
            });
        }
    }

private:
    QString m_name;
    std::map<int, Control*> m_items;
};

} // namespace platform
