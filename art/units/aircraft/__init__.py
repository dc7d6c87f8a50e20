"""Our aircraft, facing along x about their centre. A helicopter's mast stands over the origin, `MAST` high."""
