"""Radio chatter: a script, spoken by synthetic voices through a simulated set."""
