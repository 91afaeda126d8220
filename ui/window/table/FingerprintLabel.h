#pragma once

#include <QLabel>

namespace dominoes {

struct TableState;

// The status area's short fingerprint of the deal in play ("Deal 3fa91c0e7b2d"), fixed before
// the first pick; the whole one is its tooltip. Hidden when the deal has none.
class FingerprintLabel : public QLabel {
    Q_OBJECT

public:
    explicit FingerprintLabel(QWidget* parent = nullptr);

    void Show(const TableState& state);
};

}  // namespace dominoes
