"""The lit renders of the resource library: enemy icons and turntables, portraits, the title and the backdrop."""
