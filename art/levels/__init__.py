"""The level tool: turns the sources in maps/ and battles/ into level files and previews. See README.md."""
