/*
 * Holds the helpers shared by every window: line drawing from tables, screen centring, the
 * back-link design, a timed pause that keeps events flowing, and hover handlers built from a
 * table.
 */
#include "shell/conventions.h"

namespace shell {

std::vector<std::unique_ptr<Line>> DrawLines(Form& f, std::span<const Segment> segments, int width) {
    std::vector<std::unique_ptr<Line>> lines;
    for (const auto& s : segments)
        lines.push_back(std::make_unique<Line>(f, Line::Design{s[0], s[1], s[2], s[3], width, Black}));
    return lines;
}

void CenterForm(Form& f) {
    ScreenSize s = Screen();
    f.Left = (float(s.Width) - float(f.Width)) / 2.0f;
    f.Top = (float(s.Height) - float(f.Height)) / 2.0f;
}

Label::Design BackLink(Twips top, Color color, Twips height) {
    return Link(" Ritorno...", 0, top, 1215, height, color);
}

Pause WaitSeconds(Form& owner, int n) {
    Program& p = Program::Current();
    double start = Timer();
    for (;;) {
        double elapsed = Timer() - start;
        // A difference below zero means the clock has wrapped, so a day is added: a start of 86399
        // and a reading of 1 give -86398 + 86400 = 2.
        if (elapsed < 0) elapsed += 86400;  // past midnight
        if (elapsed >= n) return Pause::Done;
        p.Yield(n - elapsed);
        if (p.Ending()) return Pause::Ending;
        if (!owner.Loaded()) return Pause::Unloaded;
    }
}

void HoverHighlight(Color highlight, const std::vector<Hover>& rows) {
    for (const Hover& row : rows) {
        Label* lit = row.lit;
        // The row's values are copied into the closure because callers pass a temporary table that
        // is gone once this function returns.
        std::vector<Label*> reset = row.reset;
        Color colour = row.colour.value_or(highlight);
        *row.over = [lit, reset, colour] {
            if (lit) lit->ForeColor = colour;
            for (Label* l : reset) l->ForeColor = l->DesignForeColor;
        };
    }
}

}  // namespace shell
