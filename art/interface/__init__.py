"""All flat art: the UI and achievement atlases, the bitmap fonts and the drawn symbols of the resource library."""
