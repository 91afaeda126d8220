/*
 * Gathers the marks from the help, adds the cell of a travelling tile and hands them to the table
 * surface, with the chances last. It does nothing until there is a table window and Attach has
 * been called.
 */
#include "TableMarks.h"

#include <array>

#include "PlayHelp.h"
#include "WindowOptions.h"
#include "coach/Coach.h"
#include "pieces/PlayFieldView.h"
#include "shell/WindowLifecycle.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/NumberText.h"

namespace dominoes {

void TableMarks::Refresh() {
    TableWindow* table = windows_.Table();
    if (table == nullptr || help_ == nullptr) return;
    TableSurface* surface = table->Surface();
    surface->SetHandMarks(help_->HandMarks());
    FieldMarks marks = help_->Marks();
    // With no tile pointed at, the landing is cleared, whatever the marks hold.
    surface->SetLanding(help_->Pointed(), help_->Pointed() != 0 ? marks.landing : std::nullopt);
    marks.travelling = travelling_;
    surface->PlayField()->SetMarks(marks);
    ShowChances();
}

// Refresh has already checked the table window, which is used here unchecked.
void TableMarks::ShowChances() {
    TableSurface* surface = windows_.Table()->Surface();
    // Starting from blank texts wipes chances shown earlier when the option is off or no advice is
    // known.
    std::array<QString, 29> shown{};
    if (options_.Choices().showChances && coach_ != nullptr) {
        if (const Coach::Advice* advice = coach_->Known()) {
            const auto chances = help_->HandChances(*advice);
            for (std::size_t k = 1; k < chances.size(); ++k) {
                if (chances[k]) shown[k] = NumberText::Percent(*chances[k]);
            }
        } else {
            coach_->Want();
        }
    }
    surface->SetHandChances(shown);
}

}  // namespace dominoes
