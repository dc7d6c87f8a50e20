"""The units of both armies: their models, their sprites and their portraits."""
