"""A line chart of stars by level, as SVG."""
WIDTH, HEIGHT = 860, 380
LEFT, RIGHT, TOP, BOTTOM = 56, 170, 48, 48
MAX_STARS = 3
LABEL_GAP = 16
INK, GRID = "#33383f", "#dfe2e6"


def _text(x, y, words, anchor="middle", colour=INK):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def line_chart(title, curves):
    """`curves` holds a label, a colour and one number of stars for each level."""
    count = len(curves[0][2])

    def x_of(index):
        return LEFT + index * (WIDTH - LEFT - RIGHT) / (count - 1)

    def y_of(stars):
        return HEIGHT - BOTTOM - stars * (HEIGHT - TOP - BOTTOM) / MAX_STARS

    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>', _text(LEFT, 24, title, "start"),
             _text(x_of((count - 1) / 2), HEIGHT - 8, "level")]
    for stars in range(MAX_STARS + 1):
        parts += [f'<path d="M{LEFT} {y_of(stars):.0f}H{x_of(count - 1):.0f}" stroke="{GRID}"/>',
                  _text(LEFT - 14, y_of(stars) + 4, stars, "end")]
    parts += [_text(x_of(index), HEIGHT - BOTTOM + 20, index + 1) for index in range(count)]
    label_y = 0
    for label, colour, values in sorted(curves, key=lambda curve: -curve[2][-1]):
        points = " ".join(f"{x_of(index):.0f},{y_of(stars):.0f}" for index, stars in enumerate(values))
        label_y = max(y_of(values[-1]) + 4, label_y + LABEL_GAP)
        parts += [f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2.5" stroke-linejoin="round"/>',
                  _text(x_of(count - 1) + 12, label_y, label, "start", colour)]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="13">\n'
            + "\n".join(parts) + "\n</svg>\n")
