#pragma once
// Tells views when the desktop's accessibility display options (contrast,
// reduced motion) change: `token` goes up by one on each change, and
// `changed` fires. Its value means nothing; only its changes do. One
// process-wide instance, made on first use, following the desktop
// portal for as long as the process runs.

#include <QObject>

namespace bexo {

class DisplayAccess : public QObject {
    Q_OBJECT
public:
    static DisplayAccess& shared();

    int token() const { return token_; }

    // The desktop's display options changed: tell every view. The portal's
    // news lands here; tests call it.
    void noteDisplayOptionsChanged();

Q_SIGNALS:
    void changed();

private:
    DisplayAccess();

    int token_ = 0;
};

} // namespace bexo
